#pragma once

#include "print/data/DataItemDataField.h"
#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/formatting/FormatState.h"
#include "print/formatting/finder/FormatConditionalAssignmentPredicate.h"

/// Base of the conditions of the business logic, with the tests from which those on fields are put together.
/// None of the conditions has parameters or state, and each is false when the run lacks a scope or service that it
/// needs.
class Basic_Bedingung : public vemo::print::formatting::finder::FormatConditionalAssignmentPredicate {
public:
    /// All three are false for null.
    static bool hatKennzahl(const DataField* field);
    static bool hatMZI_1(const DataField* field);
    static bool hatUntersachbereich(const DataItemDataField* field);

    /// Whether the current field has a Sachbereich, and another one than the last field that had one.
    static bool istSachbereichswechsel(const FormatState* state);

protected:
    using Field = BaseIntrusivePtr<DataField>;
    using Service = BaseIntrusivePtr<DataSetServiceVEmODataImpl>;
    using Variables = BaseIntrusivePtr<FormatStateVariables>;

    /// Both log a failure.
    static bool getVariables(const FormatState* state, FormatState::variable_scope_t scope, Variables& variables);
    static bool getDataSetService(const FormatState* state, Service& service);

    /// The root scope, provided that the run has the data-set service too.
    static bool getGlobalVariables(const FormatState* state, Variables& variables);

    /// False only without the service. On an element that is no field, `field` is null.
    static bool getCurrentField(const FormatState* state, Field& field);
};
