#include "print/formatting/FormatState.h"

#include "print/formatting/FormatEngineState.h"
#include "print/util/PrintException.h"

namespace {

bool wrap(FormatContext* context, BaseIntrusivePtr<FormatStateVariables>& variables) {
    if (context) {
        variables = makeIntrusive<FormatStateVariables>(context);
    }
    return context != nullptr;
}

}  // namespace

bool FormatState::getVariables(BaseIntrusivePtr<FormatStateVariables>& variables, variable_scope_t scope) const {
    PRINT_TRACE("FormatState::getVariables");
    return wrap(getFormatContextOfScope(scope).get(), variables);
}

bool FormatState::getVariablesOfParentScope(variable_scope_t scope,
                                            BaseIntrusivePtr<FormatStateVariables>& variables) const {
    PRINT_TRACE("FormatState::getVariablesOfParentScope");
    const auto context = getFormatContextOfScope(scope);
    return context && wrap(context->getParentContext(), variables);
}

BaseIntrusivePtr<FormatContext> FormatState::getFormatContextOfScope(variable_scope_t scope) const {
    PRINT_TRACE("FormatState::getFormatContextOfScope");
    if (scope != SCOPE_GLOBAL && scope != SCOPE_LOCAL) {
        PRINT_THROW(IllegalArgumentException, "Unbekannter Variablenscope=%u gegeben", scope);
    }
    if (!engineState_) {
        return nullptr;
    }
    return scope == SCOPE_GLOBAL ? engineState_->getRootContext() : engineState_->topContext();
}
