/*
 * Stores the word for an element's kind as a string variable in the local scope, with one helper
 * serving both begin and end.
 */
#include "print/formatting/attendant/IteratorAttendantDebug.h"

#include "print/formatting/FormatState.h"
#include "print/util/Log.h"

namespace vemo::print::formatting::attendant {
namespace {

// Does nothing, and reports nothing, when the state has no local scope.
void setLocalVariable(const FormatState& state, std::string_view name, std::string_view value) {
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (state.getVariables(variables, FormatState::SCOPE_LOCAL)) {
        variables->setStringVariable(name, value);
    }
}

}  // namespace

// Begin and end use different names, so the end event does not overwrite what the begin event
// stored.
void IteratorAttendantDebug::declBegin(FormatState* state, std::string_view element) {
    PRINT_TRACE("IteratorAttendantDebug::declBegin");
    setLocalVariable(*state, "IteratorAttendantDebug.dump.element.begin", element);
}

void IteratorAttendantDebug::declEnd(FormatState* state, std::string_view element) {
    PRINT_TRACE("IteratorAttendantDebug::declEnd");
    setLocalVariable(*state, "IteratorAttendantDebug.dump.element.end", element);
}

}  // namespace vemo::print::formatting::attendant
