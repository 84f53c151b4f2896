#pragma once

#include "print/formatting/VariableScope.h"

/// A named scope of the variables of a run. Contexts are stacked in the FormatEngineState: the root context at the
/// bottom, and one above it for every block of output that is being rendered.
class FormatContext final : public VariableScope {
public:
    /// The parent is not held: it stays on the stack for longer than its children.
    FormatContext(std::string_view name, std::uint32_t contextId, FormatContext* parent);

    const VEmOString& getName() const { return name_; }
    std::uint32_t getContextId() const { return contextId_; }
    /// Null for the root context.
    FormatContext* getParentContext() const { return parent_; }

    /// Adds all variables as they are now; they replace those of the same name. Null adds nothing.
    void addModifyEntries(const FormatContext* other);
    void addModifyEntries(const SimplyTypedMap* variables);

    std::ostream& dump(std::ostream& os) const override;

private:
    VEmOString name_;
    FormatContext* parent_;
    std::uint32_t contextId_;
};
