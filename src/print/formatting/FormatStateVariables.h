#pragma once

#include "print/formatting/FormatContext.h"

/// The business logic's handle on the variables of one FormatContext. It copies nothing, and it keeps referring to
/// its context after that has left the stack.
class FormatStateVariables final : public VariableScope {
public:
    /// The context must not be null.
    explicit FormatStateVariables(BaseIntrusivePtr<FormatContext> context)
        : VariableScope(context->getVariableMap()), context_(std::move(context)) {}

    const FormatContext& getFormatContext() const { return *context_; }
    std::uint32_t getContextId() const { return context_->getContextId(); }

    std::ostream& dump(std::ostream& os) const override;

private:
    BaseIntrusivePtr<FormatContext> context_;
};
