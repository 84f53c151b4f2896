#pragma once

#include <utility>

#include "print/util/BaseObject.h"
#include "print/util/VemoHashmap.h"

class FormatState;

namespace vemo::print::formatting::finder {

/// Base of the conditions that <bedingung auswerten="..."> names. The element's attributes are its parameters.
class FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = vemo::common::VemoHashmap<VEmOString, VEmOString>;

    /// Whether the condition holds at this moment of the run. The finder passes no `extra` parameters.
    virtual bool evaluate(FormatState* state, const Parameters* extra) = 0;

    /// False, with `value` unchanged, when the element lacks the attribute.
    bool getParameter(std::string_view name, VEmOString& value) const {
        return vemo::common::lookup(parameters_, name, value);
    }
    void setParameters(Parameters parameters) { parameters_ = std::move(parameters); }

private:
    Parameters parameters_;
};

}  // namespace vemo::print::formatting::finder
