#pragma once

#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::snippet {

/// @@@<includeChildren select="A,B" exclude="C"/>@@@ inserts the fragments of the children of the current output node.
/// Both parameters are optional lists of format ids, in which blanks count. A child without a fragment is left out.
class FragmentSnippetIncludeChildren : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "includeChildren";
    static constexpr std::string_view PARAM_SELECT = "select";
    static constexpr std::string_view PARAM_EXCLUDE = "exclude";

    static BaseIntrusivePtr<FragmentSnippetIncludeChildren> allocate(ObjectFactory* factory) {
        return factory->create<FragmentSnippetIncludeChildren>("FragmentSnippetIncludeChildren");
    }

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    bool execute(Runtime& runtime, const Step& step) const override;
};

using AllocatorFragmentSnippetIncludeChildren = Allocator<FragmentSnippetIncludeChildren>;

}  // namespace vemo::print::output::assembled::snippet
