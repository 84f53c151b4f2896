// Tax cases as JSON files. README.md lists their keys.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "print/IPrintAPI.h"

/// Whether a case is a registration return or a declaration, and what says so.
struct KindOfCase {
    bool isRegistration = false;
    std::string key;  ///< "art" or "anmeldeTyp" as given, or "unterfallart" when neither is
};

/// Throws Failure with EX_DATAERR when the file is unreadable or invalid.
std::unique_ptr<vemo::data::VEmOSteuerFallBase> readCase(const std::filesystem::path& path, KindOfCase* kind = nullptr);

/// Says which entries of the case's felder give the field at the place of another, which alone would be printed, or
/// names the CSV source of the page description (as the description names it; empty when it has none), which gives
/// every value in place of the case.
std::string describeSecondValues(const std::filesystem::path& path, const vemo::data::VEmOSteuerFallBase& fall,
                                 const std::vector<vemo::print::Artefact::SecondValue>& values,
                                 const std::filesystem::path& csvSource);

/// Throws Failure with EX_DATAERR when a preparation that the page description calls stops for this kind of case:
/// the document would lack the tax number, the year and more. The library lists them (IPrintAPI::readPageDescription).
void checkKindOfCase(const std::filesystem::path& path, const KindOfCase& kind,
                     const std::vector<IPrintAPI::Preparation>& preparations);
