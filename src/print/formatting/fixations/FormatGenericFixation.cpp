#include "print/formatting/fixations/FormatGenericFixation.h"

#include "print/formatting/FormatEngineState.h"

FormatGenericFixation::FormatGenericFixation(std::string_view tagname) : FormatFixation(tagname) {
    addAttributeParameter("lokalevariablen", PARAMETER_BOOL, &localVariables_);
}

void FormatGenericFixation::evaluate(FormatEngineState* state) const {
    PRINT_TRACE("FormatGenericFixation::evaluate");
    const auto variables = readVariables(*state);
    if (localVariables_) {
        state->newAndPushContext("FormatGenericFixation", /*merge=*/true);
    }
    if (const auto context = state->topContext()) {
        context->addModifyEntries(variables.get());
    }
}

void FormatGenericFixation::finalize(FormatEngineState* state) const {
    if (localVariables_) {
        state->popContext();
    }
}

bool FormatGenericFixation::hasToBeRendered() const {
    PRINT_TRACE("FormatGenericFixation::hasToBeRendered");
    return hasFormatId();
}
