// Steps that several conditions share.
#pragma once

#include "print/formatting/FormatState.h"
#include "print/util/Log.h"

namespace vemo::print::formatting::finder::expressions {

/// Null, with a FATAL line, when there is no current context.
inline BaseIntrusivePtr<FormatStateVariables> getLocalVariables(const FormatState& state) {
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!state.getVariables(variables, FormatState::SCOPE_LOCAL)) {
        PRINT_FATAL("Keinen Zugriff auf lokalen Variablenspeicher - Abbruch der Bedingung");
    }
    return variables;
}

/// Returns its argument.
inline bool logResult(bool result) {
    PRINT_DEBUG("Ergebnis: >%s<", result ? "true" : "false");
    return result;
}

}  // namespace vemo::print::formatting::finder::expressions
