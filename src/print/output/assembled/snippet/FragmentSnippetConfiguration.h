#pragma once

#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::snippet {

/// @@@<configure command="echo" enable="nein"/>@@@ records a switch among the runtime variables. It is there for
/// commands to ask for; the built-in ones run whatever it says.
class FragmentSnippetConfiguration : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "configure";
    static constexpr std::string_view PARAMETER_COMMAND = "command";
    static constexpr std::string_view PARAMETER_ENABLE = "enable";

    static BaseIntrusivePtr<FragmentSnippetConfiguration> allocate(ObjectFactory* factory) {
        return factory->create<FragmentSnippetConfiguration>("FragmentSnippetConfiguration");
    }

    /// True when no switch is stored.
    static bool isCommandEnabled(Runtime& runtime, std::string_view command);
    static void setEnableCommand(Runtime& runtime, std::string_view command, bool enable);

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    bool execute(Runtime& runtime, const Step& step) const override;

private:
    static VEmOString createKeyForRuntimeVariableEnable(std::string_view command);
    bool configureCommand(Runtime& runtime, std::string_view command) const;
};

using AllocatorFragmentSnippetConfiguration = Allocator<FragmentSnippetConfiguration>;

}  // namespace vemo::print::output::assembled::snippet
