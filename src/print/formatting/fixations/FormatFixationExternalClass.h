#pragma once

#include <vector>

#include "print/formatting/FormatState.h"

class DataSetServiceVEmODataImpl;

/// Base of the preparations that <fixierungsklasse klassenname="..."> calls: they read the tax case once, before
/// anything is rendered, and export variables for the rest of the run. Every call gets a new instance.
class FormatFixationExternalClass : public BaseObject {
public:
    /// `exportNames` are the names that the element expects, `parameters` the variables that it declares. All that is
    /// put into `exports`, which starts empty, is exported; after an exception nothing is.
    virtual void evaluate(FormatState* state, const std::vector<VEmOString>& exportNames,
                          const SimplyTypedMap* parameters, SimplyTypedMap* exports) = 0;

    /// Called once after evaluate, also when that threw.
    virtual void finalize(FormatState* state) = 0;

protected:
    /// Both log their failure.
    static bool getVariables(const FormatState* state, FormatState::variable_scope_t scope,
                             BaseIntrusivePtr<FormatStateVariables>& variables);
    static bool getDataSetService(const FormatState* state, BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service);

    /// Sets the variable to the prefix and the field's value, which prints literally. False when the tax case lacks the
    /// field, with an ERROR line unless `quiet`.
    static bool exportDataField(const FormatState* state, std::string_view fieldId, SimplyTypedMap* target,
                                std::string_view variableName, bool quiet, const VariableText& prefix = {});
};
