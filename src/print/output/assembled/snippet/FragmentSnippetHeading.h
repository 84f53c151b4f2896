#pragma once

#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::snippet {

/// @@@<h level="2">@@@ marks the start of a heading and prints nothing. Without a level it throws
/// IllegalStateException.
class FragmentSnippetHeadingBegin : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "h";

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    bool execute(Runtime& runtime, const Step& step) const override;

private:
    static constexpr std::string_view PARAMETER_LEVEL = "level";
};

/// @@@</h>@@@ marks the end of a heading and prints nothing. It needs no "h" before it.
class FragmentSnippetHeadingEnd : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "/h";

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    bool execute(Runtime& runtime, const Step& step) const override;
};

using AllocatorFragmentSnippetHeadingBegin = Allocator<FragmentSnippetHeadingBegin>;
using AllocatorFragmentSnippetHeadingEnd = Allocator<FragmentSnippetHeadingEnd>;

}  // namespace vemo::print::output::assembled::snippet
