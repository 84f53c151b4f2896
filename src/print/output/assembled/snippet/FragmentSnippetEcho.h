#pragma once

#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::snippet {

/// @@@<echo message="${feld.wert}"/>@@@ prints the message with its variables replaced, escaped for HTML and, if the
/// channel has an "abbreviationService", abbreviated.
class FragmentSnippetEcho : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "echo";
    static constexpr std::string_view PARAMETER_MESSAGE = "message";

    static BaseIntrusivePtr<FragmentSnippetEcho> allocate(ObjectFactory* factory) {
        return factory->create<FragmentSnippetEcho>("FragmentSnippetEcho");
    }

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    bool execute(Runtime& runtime, const Step& step) const override;
};

using AllocatorFragmentSnippetEcho = Allocator<FragmentSnippetEcho>;

}  // namespace vemo::print::output::assembled::snippet
