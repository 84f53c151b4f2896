#pragma once

#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"
#include "print/output/assembled/snippet/FragmentSnippetStatic.h"

namespace vemo::print::output::assembled::snippet {

/// Knows the class name for each command and for static text, and makes snippets through the global ObjectFactory,
/// whose exception for an unknown class passes through.
class FragmentSnippetFactoryRegistry : public BaseObject {
public:
    /// Replaces an earlier registration.
    void registerClassForCommand(std::string_view command, std::string_view className);
    void registerClassForStaticContent(std::string_view className) { staticContentClass_ = className; }

    /// Null for a command that is not registered, or whose class is no command.
    BaseIntrusivePtr<FragmentSnippetDynamic> allocateSnippetForCommand(std::string_view command) const;

    /// Null when the allocator makes nothing. Throws IllegalStateException when it makes something else.
    BaseIntrusivePtr<FragmentSnippetStatic> allocateSnippetForStaticContent() const;

    /// A caller may bracket a series of allocations with these. This registry keeps no state between allocations.
    void allocationSequenceBegin() {}
    void allocationSequenceEnd() {}

private:
    common::VemoHashmap<VEmOString, VEmOString> commandClasses_;
    VEmOString staticContentClass_;
};

}  // namespace vemo::print::output::assembled::snippet
