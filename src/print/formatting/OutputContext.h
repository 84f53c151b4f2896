#pragma once

#include "print/formatting/FormatContext.h"

/// The variables of an output node: a snapshot of a FormatContext, taken when the node is made. Later changes to
/// either are not seen by the other.
class OutputContext final : public VariableScope {
public:
    explicit OutputContext(const FormatContext& context);

    const VEmOString& getName() const { return name_; }
    std::uint32_t getContextId() const { return contextId_; }

    std::ostream& dump(std::ostream& os) const override;

private:
    VEmOString name_;
    std::uint32_t contextId_;
};
