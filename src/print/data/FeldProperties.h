#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "print/util/PrintUtil.h"

class FeldFormat;

/// The properties by which a data item describes a field of the tax case. Each is stored and read with one type:
/// text, unless noted.
struct FeldProperties {
    using FeldFormatPtr = std::shared_ptr<const FeldFormat>;

    static constexpr std::string_view PROPERTY_FELDKENNUNG = "property.feld.kennung";
    static constexpr std::string_view PROPERTY_LFDNR_VORDRUCK = "property.feld.vordruck";            // unsigned
    static constexpr std::string_view PROPERTY_MZI = "property.feld.mzi";                            // int
    static constexpr std::string_view PROPERTY_UNTERSACHBEREICH = "property.feld.untersachbereich";  // unsigned
    static constexpr std::string_view PROPERTY_WERT = "property.feld.wert";
    static constexpr std::string_view PROPERTY_SACHBEREICH = "property.feld.sachbereich";
    static constexpr std::string_view PROPERTY_KENNZAHL = "property.feld.kennzahl";
    static constexpr std::string_view PROPERTY_SONDERDRUCK = "property.feld.sonderdruck";
    static constexpr std::string_view PROPERTY_FELDFORMAT = "property.feld.feldformat";                 // FeldFormatPtr
    static constexpr std::string_view PROPERTY_KENNZAHL_IGNORIERT = "property.feld.kennzahlIgnoriert";  // int
    /// The CSV column that chooses the field format of a synthetic item.
    static constexpr std::string_view PROPERTY_FORMATZEICHEN = "property.feld.formatzeichen";

    static constexpr vemo_print_basic_type_id_t PROPERTY_TYPE_MZI = BASIC_TYPE_INTEGER;

    /// What a data field answers when its item lacks the property.
    static constexpr std::int32_t PROPERTY_VALUE_DEFAULT_MZI = 0;
    static constexpr std::uint32_t PROPERTY_VALUE_DEFAULT_UNTERSACHBEREICH = 0;
    static constexpr std::uint32_t PROPERTY_VALUE_DEFAULT_VORDRUCK = 0;
};
