/*
 * Copies variables from internal to public names, driven by constant tables. The start of an
 * iteration publishes the tax number and the values of the whole case; the other events go through
 * publishElement, which applies the table for that kind of element, if there is one, and adds the
 * format id. Values come from the variables alone, so the numbers, fields and keys passed to the
 * events are ignored, and whatever supplies a source must have run earlier.
 */
#include "print/businesslogic/PublicPropertyPublisherAttendant.h"

#include <span>

#include "print/formatting/FormatState.h"
#include "print/formatting/StateLookup.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic {
namespace {

using Instance = IteratorAttendant::FormatTemplateInstanceAbstract;

constexpr const char* MISSING = "***fehlender Wert***";

// One copy rule. If source is found, its text goes to target even when it is empty; otherwise
// whenMissing does. An empty whenMissing still publishes an empty text, unlike null.
struct Republication {
    std::string_view target;
    std::string_view source;
    const char* whenMissing;  // null leaves the target alone
};

// "datensatz.testmerker" has the same name on both sides: its row keeps an existing value and
// otherwise defines the variable as empty. A missing "export.steuerfall.istTestfall" is published
// as "nein".
constexpr Republication CASE_VARIABLES[] = {
    {"datensatz.istTestfall", "export.steuerfall.istTestfall", "nein"},
    {"datensatz.testmerker", "datensatz.testmerker", ""},
    {"datensatz.testfall.text", "k_testfall_hinweis", MISSING},
    {"datenuebermittlung.transferTicket", "export.hashcode", MISSING},
    {"datenuebermittlung.datum", "export.meta.datenuebermittlung.datum", MISSING},
    {"datenuebermittlung.zeit", "export.meta.datenuebermittlung.zeit", MISSING},
    {"druck.modus.markierung", "export.druckmodus.hinweis", MISSING},
    {"steuerpflichtiger.uebermittler", "export.steuernamen", MISSING},
    {"datensatz.veranlagungszeitraum", "export.meta.veranlagungszeitraum", MISSING},
};
// BasicIteratorAttendant::beginPrintout sets "vordrucknr", so form 2 gives "vordruck.laufendeNr"
// the text "2". If the source is missing, no placeholder is written.
constexpr Republication PRINTOUT_VARIABLES[] = {{"vordruck.laufendeNr", "vordrucknr", nullptr}};
constexpr Republication FELD_TEXT = {"feld.text", "feldtext", MISSING};
constexpr Republication FIELD_VARIABLES[] = {FELD_TEXT, {"feld.zeilenNr", "zeilennummer", MISSING}};
// Shares the text rule with ordinary fields but has no row for "zeilennummer", so a static field
// does not get a placeholder for a line number.
constexpr Republication STATIC_FIELD_VARIABLES[] = {FELD_TEXT};

constexpr std::string_view STEUERNUMMER = "steuerpflichtiger.steuernummerOderOrdnungsbegriff";
// The order is the preference. If the first source is empty and the second holds "123", then "123"
// is published and the third is not read.
constexpr std::string_view STEUERNUMMER_SOURCES[] = {
    "steuernummer_oder_ordnungsbegriff_seite2ff",
    "steuernummer_oder_ordnungsbegriff_seite1",
    "steuernummer_oder_ordnungsbegriff_seite1_sb",
};

void republishEntry(FormatStateVariables& variables, const Republication& entry) {
    if (VariableText text; variables.findStringVariable(entry.source, text)) {
        variables.setStringVariable(entry.target, std::move(text));
    } else if (entry.whenMissing) {
        variables.setStringVariable(entry.target, entry.whenMissing);
    }
}

void republishSteuernummer(FormatStateVariables& variables) {
    for (const std::string_view source : STEUERNUMMER_SOURCES) {
        // Unlike in republishEntry, a text that is found but empty counts as missing, so that a
        // later source can still supply the number.
        if (VariableText text; variables.findStringVariable(source, text) && !text.empty()) {
            variables.setStringVariable(STEUERNUMMER, std::move(text));
            return;
        }
    }
    PRINT_ERROR("Kann Steuernummer nicht finden - Variable \"%s\" wird nicht gesetzt", STEUERNUMMER);
}

/// False when there is no local scope.
bool publishElement(const FormatState* state, const Instance* instance, std::span<const Republication> entries = {}) {
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!formatting::lookUpLocalVariables(state, variables)) {
        return false;
    }
    for (const Republication& entry : entries) {
        republishEntry(*variables, entry);
    }
    // Stands after the scope check, so instance is dereferenced only when there is a scope to
    // write to. For an element without entries this is the only variable set.
    variables->setStringVariable("vorlageID", instance->getTemplate()->getFormatId());
    return true;
}

void publishElementTraced(const char* event, const FormatState* state, const Instance* instance,
                          std::span<const Republication> entries = {}) {
    // The trace carries the name of the calling event and not that of this helper.
    PRINT_TRACE(event);
    if (!publishElement(state, instance, entries)) {
        PRINT_TRACE_OMIT_END();
    }
}

}  // namespace

void PublicPropertyPublisherAttendant::beginIteration(FormatState* state, FormatTemplateInstanceGroupAbstract*) {
    if (BaseIntrusivePtr<FormatStateVariables> variables; formatting::lookUpLocalVariables(state, variables)) {
        // No "vorlageID" is set at this point; it comes with the element events. Without a local
        // scope, neither the tax number nor the case values are published.
        republishSteuernummer(*variables);
        for (const Republication& entry : CASE_VARIABLES) {
            republishEntry(*variables, entry);
        }
    }
}

void PublicPropertyPublisherAttendant::beginBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* instance) {
    publishElement(state, instance);
}

void PublicPropertyPublisherAttendant::beginField(FormatState* state, FormatTemplateInstanceField* instance,
                                                  DataField*) {
    publishElementTraced("PublicPropertyPublisherAttendant::beginField", state, instance, FIELD_VARIABLES);
}

void PublicPropertyPublisherAttendant::beginStaticField(FormatState* state, FormatTemplateInstanceAbstract* instance) {
    publishElementTraced("PublicPropertyPublisherAttendant::beginStaticField", state, instance, STATIC_FIELD_VARIABLES);
}

void PublicPropertyPublisherAttendant::beginIndexedStaticField(FormatState* state,
                                                               FormatTemplateInstanceAbstract* instance) {
    // No entries are passed, so "feld.text" is not set here, in contrast to beginStaticField.
    publishElementTraced("PublicPropertyPublisherAttendant::beginIndexedStaticField", state, instance);
}

void PublicPropertyPublisherAttendant::beginPrintout(FormatState* state, FormatTemplateInstanceGroupAbstract* instance,
                                                     std::uint32_t) {
    publishElementTraced("PublicPropertyPublisherAttendant::beginPrintout", state, instance, PRINTOUT_VARIABLES);
}

void PublicPropertyPublisherAttendant::beginSubArea(FormatState* state, FormatTemplateInstanceGroupAbstract* instance,
                                                    std::uint32_t) {
    // The sub-area number gets no public copy; it keeps the name that BasicIteratorAttendant gives
    // it, as does the entry number in beginMultiBlock.
    publishElement(state, instance);
}

void PublicPropertyPublisherAttendant::beginMultiBlock(FormatState* state,
                                                       FormatTemplateInstanceGroupAbstract* instance, std::int32_t) {
    publishElement(state, instance);
}

void PublicPropertyPublisherAttendant::beginIndexedBlock(FormatState* state,
                                                         FormatTemplateInstanceGroupAbstract* instance,
                                                         const index_key_t&) {
    // The index key is not published, so blocks of one template that differ only in their key get
    // the same "vorlageID".
    publishElement(state, instance);
}

void PublicPropertyPublisherAttendant::beginTrigger(FormatState* state, FormatTemplateInstanceGroupAbstract* instance) {
    publishElement(state, instance);
}

}  // namespace vemo::print::businesslogic
