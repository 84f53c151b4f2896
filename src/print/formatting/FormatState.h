#pragma once

#include <cstdint>

#include "print/formatting/FormatStateVariables.h"
#include "print/util/ServiceManager.h"

class FormatEngineState;

/// What preparations, attendants and conditions see of a run: its variables by scope and its services by name.
/// It belongs to the run's FormatEngineState and is passed around as a plain pointer.
class FormatState final : public vemo::print::util::ServiceManager {
public:
    enum variable_scope_t : std::uint32_t {
        SCOPE_GLOBAL = 1,  // the root context of the run
        SCOPE_LOCAL = 2,   // the innermost context at the moment of the call
    };

    explicit FormatState(const FormatEngineState* engineState) : engineState_(engineState) {}

    /// Both answer false, with `variables` unchanged, when there is no such context.
    /// They throw IllegalArgumentException for a number that is no scope.
    bool getVariables(BaseIntrusivePtr<FormatStateVariables>& variables, variable_scope_t scope) const;
    bool getVariablesOfParentScope(variable_scope_t scope, BaseIntrusivePtr<FormatStateVariables>& variables) const;

private:
    BaseIntrusivePtr<FormatContext> getFormatContextOfScope(variable_scope_t scope) const;

    const FormatEngineState* engineState_;
};
