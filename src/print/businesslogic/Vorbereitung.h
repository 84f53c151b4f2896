#pragma once

#include <optional>

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/formatting/fixations/FormatFixationExternalClass.h"

namespace vemo::print::businesslogic {

/// The ids of the fields in which a kind of return names whoever helped to prepare it. What it lacks stays empty.
struct MitwirkungFelder {
    std::string_view nachname{};
    std::string_view vorname{};
    std::string_view strasse{};
    std::string_view ort{};
    std::string_view freitext{};
    std::string_view mandantennummer{};
    std::string_view bearbeiterk{};
    std::string_view mandantennummer60Zeichen{};
};

/// Base of the preparations: the steps that several kinds of tax case take alike, each with its own field ids.
///
/// Throughout the preparations, `in` holds the variables that the page description declares and `out` receives the
/// exports. What comes from the tax case is exported as literalText; what comes from `in` keeps its references.
class Vorbereitung : public FormatFixationExternalClass {
protected:
    using Service = BaseIntrusivePtr<DataSetServiceVEmODataImpl>;
    using Variables = BaseIntrusivePtr<FormatStateVariables>;
    using ExportNames = std::vector<VEmOString>;

    static constexpr std::string_view EXPORT_MANDANTENNUMMER = "export.mitwirkung.mandantennummer";
    static constexpr std::string_view EXPORT_UNTERSCHRIFTENDATUM = "export.unterschriftendatum";

    /// Both get the service too. Null, with the reason logged, when the run has no such case.
    static const vemo::data::VEmOSteuerFallBase* getSteuerFall(const FormatState* state, Service& service);
    static const vemo::data::VEmOErklSteuerFall* getErklSteuerFall(const FormatState* state, Service& service);

    /// False, with an ERROR line, for null.
    static bool istSteuerfallGesetzt(const vemo::data::VEmOSteuerFallBase* fall);

    /// Nothing when the id is empty or the case lacks the field.
    static std::optional<VEmOString> getFeldWert(const Service& service, std::string_view feldId);

    /// The empty text when the page description does not declare the variable.
    static VariableText getParameter(const SimplyTypedMap* in, std::string_view name);

    /// Where the case lacks a field, the variable keeps what an earlier preparation exported.
    static void exportMitwirkung(const FormatState* state, const MitwirkungFelder& felder, SimplyTypedMap* out);
    static void exportMitwirkungTelefon(const Service& service, const SimplyTypedMap* in, SimplyTypedMap* out);

    /// For a case that is signed by hand. Both always write their variable, if need be as the empty text.
    static void exportUnterschriftendatumMitOrt(const Service& service, std::string_view ortFeldId,
                                                std::string_view datumFeldId, SimplyTypedMap* out);
    static void exportUnterschriftlinieZeile2(const SimplyTypedMap* in, SimplyTypedMap* out);
};

}  // namespace vemo::print::businesslogic
