#pragma once

#include "print/formatting/FormatContext.h"

/// The business logic's handle on the variables of one FormatContext. It copies nothing, and it keeps referring to
/// its context after that has left the stack.
class FormatStateVariables final : public VariableScope {
public:
    /// A handle on no context answers getFormatContext and must not be asked anything else.
    explicit FormatStateVariables(BaseIntrusivePtr<FormatContext> context)
        : VariableScope(context ? context->getVariableMap() : nullptr), context_(std::move(context)) {}

    const BaseIntrusivePtr<FormatContext>& getFormatContext() const { return context_; }
    std::uint32_t getContextId() const { return context_->getContextId(); }

    std::ostream& dump(std::ostream& os) const override;

private:
    BaseIntrusivePtr<FormatContext> context_;
};
