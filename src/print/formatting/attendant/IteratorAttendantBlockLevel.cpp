/*
 * Counts the blocks that are open and publishes the depth in the local scope of each block that
 * begins.
 */
#include "print/formatting/attendant/IteratorAttendantBlockLevel.h"

#include "print/formatting/FormatState.h"

namespace vemo::print::formatting::attendant {

void IteratorAttendantBlockLevel::beginBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* /*block*/) {
    // Rises even when there is no local scope, because endBlock lowers the level unconditionally.
    ++blockLevel_;
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (state->getVariables(variables, FormatState::SCOPE_LOCAL)) {
        variables->setIntVariable("blockLevel", blockLevel_);
    }
}

}  // namespace vemo::print::formatting::attendant
