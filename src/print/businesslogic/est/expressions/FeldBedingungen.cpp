/*
 * Evaluates the field conditions by fetching the current field from the state and chaining the
 * tests of Basic_Bedingung. The chains stop at the first failure, and the lookup stands before the
 * tests that use its result. Nothing is stored here: the counter and the last Sachbereich are read
 * from global variables that attendants maintain. The two conditions on the Untersachbereich
 * additionally need a more specific field type and convert the field first.
 */
#include "print/businesslogic/est/expressions/FeldBedingungen.h"

#include "print/businesslogic/AttendantVariables.h"
#include "print/util/PrintException.h"

bool Bedingung_hatKennzahl::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatKennzahl::evaluate");
    Variables global;
    Field field;
    // The global variables are not read here, but their absence still makes the condition false.
    return getVariables(state, FormatState::SCOPE_GLOBAL, global) && getCurrentField(state, field) &&
           hatKennzahl(field.get());
}

bool Bedingung_hatKennzahl_istErstesFeld::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatKennzahl_istErstesFeld::evaluate");
    Variables global;
    Field field;
    std::int32_t nummer = 0;
    return getVariables(state, FormatState::SCOPE_GLOBAL, global) && getCurrentField(state, field) &&
           global->getIntVariable(CONTEXT_KEY_FELDMITKZ_NUMMER, nummer) && nummer == 1 && hatKennzahl(field.get());
}

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatKennzahl_istSachbereichswechsel::evaluate");
    Field field;
    return getCurrentField(state, field) && hatKennzahl(field.get()) && istSachbereichswechsel(state);
}

bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate");
    Field field;
    // Negating the test makes a field without a Sachbereich count as unchanged, so such a field
    // satisfies this condition if it has a Kennzahl.
    return getCurrentField(state, field) && hatKennzahl(field.get()) && !istSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatMZI_1::evaluate");
    Field field;
    return getCurrentField(state, field) && hatMZI_1(field.get());
}

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatMZI_1_istSachbereichswechsel::evaluate");
    Field field;
    return getCurrentField(state, field) && hatMZI_1(field.get()) && istSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1_keinSachbereichswechsel::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatMZI_1_keinSachbereichswechsel::evaluate");
    Field field;
    // The null check inside hatMZI_1 must stay in front of the negated test, which on its own
    // would be true for an element that is no field.
    return getCurrentField(state, field) && hatMZI_1(field.get()) && !istSachbereichswechsel(state);
}

namespace vemo::print::businesslogic::est::expressions {
namespace {

/// Null stays null.
const DataItemDataField* asDataItemField(const DataField* field) {
    // A null result of the cast can mean a null input or a wrong type, so the input is tested as
    // well; only the wrong type throws.
    const auto* itemField = dynamic_cast<const DataItemDataField*>(field);
    if (field && !itemField) {
        PRINT_THROW(IllegalStateException, "DataField scheint nicht vom Typ DataItemDataField zu sein!");
    }
    return itemField;
}

}  // namespace

bool Bedingung_hatUSB::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatUSB::evaluate");
    Field field;
    return getCurrentField(state, field) && hatUntersachbereich(asDataItemField(field.get()));
}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate");
    Field field;
    // The service is checked before the conversion, so a run without it gives false and does not
    // reach the exception.
    if (!getCurrentField(state, field)) {
        return false;
    }
    const DataItemDataField* itemField = asDataItemField(field.get());
    // The field has been converted before this chain starts, so a wrong field type throws even
    // when its Mzi is not 1. The order of the tests differs from that in the name, which does not
    // affect the result.
    return hatMZI_1(itemField) && istSachbereichswechsel(state) && hatUntersachbereich(itemField);
}

}  // namespace vemo::print::businesslogic::est::expressions
