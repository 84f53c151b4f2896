/*
 * Turns begin events into variables in the local scope. Blocks and entries count themselves as
 * opened but still empty; the first field that meets a positive count gets its spacing and sets
 * the count back. The same field event then formats the value through the overridable
 * formatiereWerte and publishes the result, so a derived class can change the texts without
 * touching the publishing. The two map methods turn stored keys into printable texts and share one
 * path for unknown keys. An event whose scope cannot be found changes nothing.
 */
#include "print/businesslogic/BasicIteratorAttendant.h"

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "host/vemoutil/StringUtil.h"
#include "print/businesslogic/Schluesseltexte.h"
#include "print/businesslogic/formatter/FormatterFactory.h"
#include "print/description/xml/XDBase.h"
#include "print/formatting/StateLookup.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceAbstract.h"
#include "print/util/Log.h"

using namespace vemo::print::businesslogic;
using namespace vemo::print::formatting;

namespace {

/// How many of the blocks around a scope have begun since a field was printed.
constexpr std::string_view EMPTY_BLOCK_COUNT = "emptyBlockCount";

// The lookup's result is ignored: count starts at 0, which stays the answer if the lookup writes
// nothing.
std::int32_t getEmptyBlockCount(const FormatStateVariables& variables) {
    std::int32_t count = 0;
    variables.getIntVariable(EMPTY_BLOCK_COUNT, count);
    return count;
}

/// Resets the count of the enclosing element, from which the following fields inherit it.
void spaceFirstFieldOfBlock(const FormatState& state, FormatStateVariables& variables) {
    // Only the sign matters, not the size: two nested blocks without a field between them give a
    // count of 2, and their first field is still spaced once.
    if (getEmptyBlockCount(variables) <= 0) {
        return;
    }
    VariableText platz = "5";
    variables.getStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", platz);
    variables.setStringVariable("haru.platzDavor", std::move(platz));

    BaseIntrusivePtr<FormatStateVariables> parent;
    // The 0 goes to the parent because the field's own scope does not serve its siblings. Written
    // locally, it would not reach the next field, which would then be spaced as a first field too.
    if (state.getVariablesOfParentScope(FormatState::SCOPE_LOCAL, parent)) {
        parent->setIntVariable(EMPTY_BLOCK_COUNT, 0);
    }
}

void publish(FormatStateVariables& variables, std::string_view name, VEmOString wert) {
    PRINT_DEBUG("\t%s\t:\t%s", name, wert);
    variables.setStringVariable(name, literalText(std::move(wert)));
}

/// The text for the key of a field. One that is no key prints a text that says so, and the value that it replaces is
/// named in the DEBUG log, for it is on no page.
VEmOString keyText(const DataField& field, std::string_view text) {
    if (text == SCHLUESSEL_UNBEKANNT) {
        PRINT_WARN("Der Schluessel von Feld %s ist unbekannt", field.describe());
        PRINT_DEBUG("Schluessel von Feld %s: >%s<", field.describe(), field.getWert());
    }
    return VEmOString(text);
}

FeldFormat::FeldFormatID_t getFormatKind(const DataField& field) {
    // A field without a format is still printed, as STRING, so a gap in the configuration costs an
    // error entry and not the value.
    if (const auto format = field.getFeldFormat()) {
        return format->getIDTyp();
    }
    PRINT_ERROR("Kein Format eingetragen für Feld [%s]. Verwende String-Formatierer.", field.getId());
    return FeldFormat::STRING;
}

}  // namespace

void BasicIteratorAttendant::beginBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* /*group*/) {
    PRINT_TRACE("BasicIteratorAttendant::beginBlock");
    Variables variables;
    if (!lookUpLocalVariables(state, variables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    markiereAnfangAbsatz(*variables);
}

void BasicIteratorAttendant::beginField(FormatState* state, FormatTemplateInstanceField* /*instance*/,
                                        DataField* field) {
    PRINT_TRACE("BasicIteratorAttendant::beginField");
    Variables variables;
    if (!lookUpLocalVariables(state, variables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    PRINT_DEBUG("Befuellung des Contexts mit Context-ID=%u mit Werten aus Feld mit Kennung=%s",
                variables->getContextId(), field->getId());
    spaceFirstFieldOfBlock(*state, *variables);

    variables->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, "99");
    if (field->hasSachbereich()) {
        publish(*variables, PRINT_OUTPUT_VAR_FIELD_SB, field->getSachbereich());
    } else {
        PRINT_DEBUG("Kein Sachbereich fuer Feld mit ID=%s gesetzt", field->getId());
    }

    VEmOString wert;
    VEmOString kzWert;
    // Both texts come from one call, even for a field without a Kennzahl; kzWert is then dropped
    // and neither Kennzahl variable is set.
    formatiereWerte(state, *field, wert, kzWert);
    publish(*variables, PRINT_OUTPUT_VAR_FIELD_VALUE, std::move(wert));
    if (field->hasKennzahl()) {
        publish(*variables, PRINT_OUTPUT_VAR_FIELD_KZ, field->getKennzahl());
        publish(*variables, PRINT_OUTPUT_VAR_FIELD_KZVALUE, std::move(kzWert));
    } else {
        PRINT_DEBUG("Keine Kennzahl fuer Feld mit ID=%s gesetzt", field->getId());
    }
}

void BasicIteratorAttendant::beginPrintout(FormatState* state, FormatTemplateInstanceGroupAbstract* group,
                                           std::uint32_t number) {
    PRINT_TRACE("BasicIteratorAttendant::beginPrintout");
    Variables variables;
    if (!getVariables(state, FormatState::SCOPE_LOCAL, variables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    variables->setStringVariable("vordrucknr", vemo::util::long2String(number));
    // The other events ignore their group, but here it must point to a group whose template and
    // configuration object exist.
    variables->setStringVariable("vordruck.name", getVordruckName(*group));
}

void BasicIteratorAttendant::beginSubArea(FormatState* state, FormatTemplateInstanceGroupAbstract* /*group*/,
                                          std::uint32_t number) {
    PRINT_TRACE("BasicIteratorAttendant::beginSubArea");
    Variables variables;
    if (!getVariables(state, FormatState::SCOPE_LOCAL, variables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    variables->setStringVariable(ANREICHERUNG_UNTERSACHBEREICH_AKTUELLERUSB, vemo::util::long2String(number));
}

void BasicIteratorAttendant::beginMultiBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* /*group*/,
                                             std::int32_t mzi) {
    PRINT_TRACE("BasicIteratorAttendant::beginMultiBlock");
    Variables variables;
    if (!getVariables(state, FormatState::SCOPE_LOCAL, variables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    variables->setStringVariable(ANREICHERUNG_MZIBEREICH_AKTUELLERMZI, vemo::util::int2String(mzi));
    // An entry counts as a new paragraph just like a block, so its first field is spaced as well;
    // forms and sub-areas do not raise the count.
    markiereAnfangAbsatz(*variables);
}

void BasicIteratorAttendant::formatiereWerte(FormatState* state, const DataField& field, VEmOString& wert,
                                             VEmOString& kzWert) {
    PRINT_TRACE("BasicIteratorAttendant::formatiereWerte");
    const FeldFormat::FeldFormatID_t kind = getFormatKind(field);
    PRINT_DEBUG("FeldFormat Typ ID: %d", kind);
    const formatter::Formatter* fieldFormatter = formatter::FormatterFactory::getInstance(kind);
    formatter::FieldContext context(&field);
    // The formatter is given only this context and the place for kzWert, so the assessment period
    // has to be set before format is called.
    context.setVZ(getVZ(state));
    wert = fieldFormatter->format(&context, &kzWert);
}

VEmOString BasicIteratorAttendant::mapRechtsform(const DataField& field) {
    PRINT_TRACE("BasicIteratorAttendant::mapRechtsform");
    // string2Int must only get numeric text. A value such as "A1" goes straight to the unknown-key
    // text, while "12" becomes 12 and is looked up; both pass through keyText, so an unknown key
    // is reported the same way.
    if (!vemo::util::isNumeric(field.getWert())) {
        PRINT_TRACE_OMIT_END();
        return keyText(field, SCHLUESSEL_UNBEKANNT);
    }
    return keyText(field, getRechtsformText(vemo::util::string2Int(field.getWert())));
}

// For the key RELIGION_SONSTIGE the value of a partner field wins over the table and is returned
// as stored, even if empty. Without a partner id, or if the data set lacks that field, the key
// goes to the table like any other.
VEmOString BasicIteratorAttendant::mapReligion(FormatState* state, const DataField& field) {
    PRINT_TRACE("BasicIteratorAttendant::mapReligion");
    Service service;
    if (!getDataSetService(state, service)) {
        PRINT_TRACE_OMIT_END();
        // Without the data set service the text stays empty and keyText is not reached, so no
        // unknown-key warning appears.
        return {};
    }
    const std::int32_t jahr = getJahr(service);
    PRINT_DEBUG("Veranlagerungszeitraum fuer Religion: %d", jahr);
    PRINT_DEBUG("Religionskey wird ersetzt");
    if (field.getWert() == RELIGION_SONSTIGE) {
        PRINT_DEBUG("freieReligionField gelesen.");
        const std::string_view partnerId = getFreieReligionFeld(field.getId());
        BaseIntrusivePtr<DataField> partner;
        if (!partnerId.empty() && service->getDataField(partnerId, partner)) {
            return partner->getWert();
        }
    }
    return keyText(field, getReligionText(field.getWert(), jahr));
}

bool BasicIteratorAttendant::getVariables(const FormatState* state, FormatState::variable_scope_t scope,
                                          Variables& variables) {
    return lookUpVariables(Requester::ATTENDANT, state, scope, variables);
}

bool BasicIteratorAttendant::getDataSetService(const FormatState* state, Service& service) {
    return lookUpDataSetService(Requester::ATTENDANT, state, service);
}

std::int32_t BasicIteratorAttendant::getJahr(const Service& service) {
    const auto* fall = service->getSteuerFall();
    return fall ? fall->getVeranlagungszeitraum().getJahr() : -1;
}

const VEmOString& BasicIteratorAttendant::getVordruckName(const FormatTemplateInstanceGroupAbstract& group) {
    return group.getTemplate()->getXMLConfigObject()->getName();
}

void BasicIteratorAttendant::markiereAnfangAbsatz(FormatStateVariables& variables) {
    // The inherited count is read, but the new one is written to the given scope only. An outer
    // block goes from 0 to 1, a block inside it from 1 to 2. When the inner block's first field
    // sets that 2 to 0, the outer block keeps its 1, so a field that follows directly in the outer
    // block is spaced too.
    variables.setIntVariable(EMPTY_BLOCK_COUNT, getEmptyBlockCount(variables) + 1);
}

std::string_view BasicIteratorAttendant::getVZ(const FormatState* state) {
    Service service;
    // The lookup is tested first, so service is dereferenced only once it has been filled; a
    // missing service and a missing case both end as an empty view.
    const auto* fall = getDataSetService(state, service) ? service->getSteuerFall() : nullptr;
    return fall ? fall->getVeranlagungszeitraum().getText() : std::string_view();
}
