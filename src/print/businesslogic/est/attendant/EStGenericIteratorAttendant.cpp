/*
 * Adds income-tax specifics to the basic attendant by setting variables while a document is being
 * iterated. At the start of a printout, a table decides whether the form gets a text that tells
 * its copies apart. At the start of a field, a travel-expense case gets its number as a text; at
 * its end, the field's Sachbereich is stored globally, where Basic_Bedingung compares it with that
 * of the next field. Texts for the current element go to the local scope, while the Sachbereich
 * needs the global one to outlive its field.
 */
#include "print/businesslogic/est/attendant/EStGenericIteratorAttendant.h"

#include <algorithm>
#include <limits>

#include "host/vemoutil/StringUtil.h"
#include "print/businesslogic/Schluesseltexte.h"
#include "print/util/Log.h"

namespace {

// The id is also part of the variable name "fk0212001.text" below, so the two belong together.
constexpr std::string_view FELD_REISEKOSTEN = "0212001";

/// How the copies of a form are told apart: by the page description's texts for the first copy and for all further
/// ones, or by their number.
enum class Zusatz { TEXT, NUMMER };

// One row per form name. A row applies from the year abJahr onwards; the default, the smallest
// possible value, makes it apply to every year.
struct Mehrfachvordruck {
    std::string_view name;
    std::string_view variable;
    Zusatz zusatz;
    std::int32_t abJahr = std::numeric_limits<std::int32_t>::min();
};

// GSE gets its text for 2006 but not for 2005, while N gets it for any year. AUS_EM_V and AUS_EF_V
// share one variable. The search takes the first row with a matching name, so a second row for the
// same name would have no effect.
constexpr Mehrfachvordruck MEHRFACHVORDRUCKE[] = {
    {"N", "mehrfachvordruck.n", Zusatz::TEXT},
    {"GSE", "mehrfachvordruck.gse", Zusatz::TEXT, 2006},
    {"G", "mehrfachvordruck.g", Zusatz::TEXT},
    {"S", "mehrfachvordruck.s", Zusatz::TEXT},
    {"AUS", "mehrfachvordruck.aus", Zusatz::TEXT},
    {"AV", "mehrfachvordruck.av", Zusatz::TEXT},
    {"R", "mehrfachvordruck.r", Zusatz::TEXT},
    {"Kind", "mehrfachvordruck.kinder", Zusatz::NUMMER, 2003},
    {"V", "mehrfachvordruck.v", Zusatz::NUMMER},
    {"AUS_EM_V", "mehrfachvordruck.ausemefv", Zusatz::NUMMER, 2003},
    {"AUS_EF_V", "mehrfachvordruck.ausemefv", Zusatz::NUMMER, 2003},
};

// For NUMMER the text contains a placeholder, and the number is not inserted here. For TEXT the
// first copy gets the first text and any other number the second, so copies 2 and 3 read the same.
VariableText getZusatzText(Zusatz zusatz, std::uint32_t number, const FormatStateVariables& variables) {
    if (zusatz == Zusatz::NUMMER) {
        return "${vordrucknr}. ";
    }
    VariableText text;
    variables.getStringVariable(number == 1 ? "k_mfv.texthinzufuegung.1" : "k_mfv.texthinzufuegung.2", text);
    return text;
}

}  // namespace

void EStGenericIteratorAttendant::beginField(FormatState* state, FormatTemplateInstanceField* instance,
                                             DataField* field) {
    PRINT_TRACE("EStGenericIteratorAttendant::beginField");
    BasicIteratorAttendant::beginField(state, instance, field);
    reisekostenSubstitution(state);
}

// The Sachbereich is stored at the end of the field so that conditions evaluated during the field
// still see its predecessor's value. Stored at the start, it would equal the current one and no
// change would be noticed. A field without a Sachbereich leaves the old value in place.
void EStGenericIteratorAttendant::endField(FormatState* state, FormatTemplateInstanceField* /*instance*/,
                                           DataField* field) {
    PRINT_TRACE("EStGenericIteratorAttendant::endField");
    Variables variables;
    if (field->hasSachbereich() && getVariables(state, FormatState::SCOPE_GLOBAL, variables)) {
        variables->setStringVariable(CONTEXT_KEY_LETZTER_SB, literalText(field->getSachbereich()));
        PRINT_DEBUG("Setze >%s< auf >%s<", CONTEXT_KEY_LETZTER_SB, field->getSachbereich());
    }
}

void EStGenericIteratorAttendant::beginPrintout(FormatState* state, FormatTemplateInstanceGroupAbstract* group,
                                                std::uint32_t number) {
    PRINT_TRACE("EStGenericIteratorAttendant::beginPrintout");
    BasicIteratorAttendant::beginPrintout(state, group, number);
    Variables variables;
    if (!state->getVariables(variables, FormatState::SCOPE_LOCAL)) {
        PRINT_FATAL("Kann lokalen Variablenspeicher nicht ermittelt - Abbruch der Businesslogik!");
        return;
    }
    Service service;
    if (!getDataSetService(state, service)) {
        return;
    }
    // A form that is not in the table gives the end iterator, so that test must come before the
    // year is read from the row. Without a match the variable is not set.
    const auto* row = std::ranges::find(MEHRFACHVORDRUCKE, getVordruckName(*group), &Mehrfachvordruck::name);
    if (row != std::end(MEHRFACHVORDRUCKE) && getJahr(service) >= row->abJahr) {
        variables->setStringVariable(row->variable, getZusatzText(row->zusatz, number, *variables));
    }
}

void EStGenericIteratorAttendant::formatiereWerte(FormatState* state, const DataField& field, VEmOString& wert,
                                                  VEmOString& kzWert) {
    if (vemo::print::businesslogic::istReligionFeld(field.getId())) {
        // Both outputs receive the denomination, so the raw key appears in neither; the base
        // formatting is bypassed for this field.
        kzWert = wert = BasicIteratorAttendant::mapReligion(state, field);
    } else {
        BasicIteratorAttendant::formatiereWerte(state, field, wert, kzWert);
    }
}

// Looks at the service's current field and acts on FELD_REISEKOSTEN alone. An Mzi of 2 gives " (2.
// Reisekostensachverhalt)"; the leading blank lets the text follow another one directly.
void EStGenericIteratorAttendant::reisekostenSubstitution(const FormatState* state) {
    PRINT_TRACE("EStGenericIteratorAttendant::reisekostenSubstitution");
    Service service;
    Variables variables;
    BaseIntrusivePtr<DataField> field;
    if (getDataSetService(state, service) && getVariables(state, FormatState::SCOPE_LOCAL, variables) &&
        service->getCurrentIteratorDataField(field) && field->getId() == FELD_REISEKOSTEN) {
        variables->setStringVariable("fk0212001.text",
                                     " (" + vemo::util::int2String(field->getMzi()) + ". Reisekostensachverhalt)");
    }
}
