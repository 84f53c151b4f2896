/*
 * Supplies the tests and lookups from which the conditions of the business logic are combined. The
 * field tests work on a pointer and accept null, so a condition can hand over the current field
 * unchecked. The test for a change of Sachbereich gets the field itself and compares it with the
 * value that EStGenericIteratorAttendant leaves in the global variables at the end of a field. The
 * lookups share common functions and identify themselves there as a condition.
 */
#include "print/businesslogic/est/expressions/Basic_Bedingung.h"

#include "print/businesslogic/AttendantVariables.h"
#include "print/formatting/StateLookup.h"
#include "print/util/Log.h"

using namespace vemo::print::formatting;

namespace {

bool hatDaten(const DataField* field) {
    if (!field) {
        PRINT_DEBUG("keine Daten vorhanden");
    }
    return field != nullptr;
}

}  // namespace

bool Basic_Bedingung::hatKennzahl(const DataField* field) {
    PRINT_TRACE("Basic_Bedingung::hatKennzahl");
    if (!hatDaten(field) || !field->hasKennzahl()) {
        return false;
    }
    PRINT_DEBUG("eine kennzahl vorhanden ");
    return true;
}

// Mzi is read only after hasMzi has confirmed it, so a field without one is told apart from a
// field with another value; both give false.
bool Basic_Bedingung::hatMZI_1(const DataField* field) {
    PRINT_TRACE("Basic_Bedingung::hatMZI_1");
    if (!hatDaten(field)) {
        return false;
    }
    if (!field->hasMzi()) {
        PRINT_DEBUG("kein Mzi");
        return false;
    }
    if (field->getMzi() != 1) {
        return false;
    }
    PRINT_DEBUG("Mzi ist 1");
    return true;
}

bool Basic_Bedingung::hatUntersachbereich(const DataItemDataField* field) {
    PRINT_TRACE("Basic_Bedingung::hatUntersachbereich");
    if (!hatDaten(field)) {
        return false;
    }
    const bool hatUSB = field->hasUntersachbereich();
    PRINT_DEBUG("%s", hatUSB ? "hat USB" : "hat kein USB");
    return hatUSB;
}

// For consecutive fields with Sachbereich 10, 10, none and 20, the results are true, false, false
// and true. The field without one neither counts as a change nor resets the comparison.
bool Basic_Bedingung::istSachbereichswechsel(const FormatState* state) {
    PRINT_TRACE("Basic_Bedingung::istSachbereichswechsel");
    Field field;
    Variables global;
    if (!getCurrentField(state, field) || !getVariables(state, FormatState::SCOPE_GLOBAL, global) ||
        !hatDaten(field.get())) {
        return false;
    }
    if (!field->hasSachbereich()) {
        PRINT_DEBUG("Kein aktueller Sachbereich");
        return false;
    }
    VEmOString letzter;
    // No stored value means that no earlier field had a Sachbereich, so the first one counts as a
    // change.
    if (!global->getStringVariable(CONTEXT_KEY_LETZTER_SB, letzter)) {
        PRINT_DEBUG("Kein vorangangener Sachbereich");
        return true;
    }
    PRINT_DEBUG("Letzter Sachbereich ist=%s", letzter);
    if (field->getSachbereich() == letzter) {
        return false;
    }
    PRINT_DEBUG("Aktueller Sachbereich ist=%s", field->getSachbereich());
    return true;
}

bool Basic_Bedingung::getVariables(const FormatState* state, FormatState::variable_scope_t scope,
                                   Variables& variables) {
    return lookUpVariables(Requester::CONDITION, state, scope, variables);
}

bool Basic_Bedingung::getDataSetService(const FormatState* state, Service& service) {
    return lookUpDataSetService(Requester::CONDITION, state, service);
}

// On false, `variables` may already be filled, since the service is checked second; callers have
// to go by the result.
bool Basic_Bedingung::getGlobalVariables(const FormatState* state, Variables& variables) {
    Service service;
    return getVariables(state, FormatState::SCOPE_GLOBAL, variables) && getDataSetService(state, service);
}

bool Basic_Bedingung::getCurrentField(const FormatState* state, Field& field) {
    Service service;
    if (!getDataSetService(state, service)) {
        return false;
    }
    // The outcome of this call is not passed on: true means that the service exists, and the
    // caller must still allow for a null field.
    service->getCurrentIteratorDataField(field);
    return true;
}
