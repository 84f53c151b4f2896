#pragma once

#include <optional>

#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::snippet {

/// @@@<if expression="${x}">@@@ keeps what follows up to its @@@</if>@@@ only when the expression, with its variables
/// replaced, is true for string2Bool. An "if" that is never closed reaches to the end of its fragment.
class FragmentSnippetIfBegin : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "if";
    static constexpr std::string_view PARAMETER_EXPRESSION = "expression";

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    void postProcessInterpretation(InterpreterMap& interpreterMap) override;
    bool execute(Runtime& runtime, const Step& step) const override;

    /// Removes the two markers.
    void processTrueCondition(Runtime& runtime, const Step& step) const;
    /// Removes the two markers and what stands between them.
    void processFalseCondition(Runtime& runtime, const Step& step) const;

private:
    friend class FragmentSnippetIfEnd;

    Step findEndStep(const Runtime& runtime, const Step& step) const;

    std::optional<std::uint32_t> matchingEndId_;
};

/// Closes the newest open "if" of its fragment.
class FragmentSnippetIfEnd : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "/if";

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    void postProcessInterpretation(InterpreterMap& interpreterMap) override;
    bool execute(Runtime& runtime, const Step& step) const override;
};

using AllocatorFragmentSnippetIfBegin = Allocator<FragmentSnippetIfBegin>;
using AllocatorFragmentSnippetIfEnd = Allocator<FragmentSnippetIfEnd>;

}  // namespace vemo::print::output::assembled::snippet
