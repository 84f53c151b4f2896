/*
 * Stores an on/off switch per command name among the runtime variables and reads it back.
 * execute() takes the name and the value from the parameters, and the static methods share one key
 * format, so a switch that is written is the one found later.
 */
#include "print/output/assembled/snippet/FragmentSnippetConfiguration.h"

#include "host/vemoutil/StringUtil.h"
#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"

namespace vemo::print::output::assembled::snippet {

bool FragmentSnippetConfiguration::isCommandEnabled(Runtime& runtime, std::string_view command) {
    bool enabled = true;
    runtime.getRuntimeVariables().get(createKeyForRuntimeVariableEnable(command), enabled);
    return enabled;
}

void FragmentSnippetConfiguration::setEnableCommand(Runtime& runtime, std::string_view command, bool enable) {
    runtime.getRuntimeVariables().put(createKeyForRuntimeVariableEnable(command), enable, /*overwrite=*/true);
}

// Without a "command" there is nothing to store and the result is still true; only a missing
// "enable" gives false. The step is removed in either case, since a queued command would be run
// again.
bool FragmentSnippetConfiguration::execute(Runtime& runtime, const Step& step) const {
    const VEmOString* command = findParameter(PARAMETER_COMMAND);
    const bool succeeded = !command || configureCommand(runtime, *command);
    runtime.removeStep(step);
    return succeeded;
}

// For "echo" the key is "FragmentSnippetConfiguration.doEnableCommand.echo".
VEmOString FragmentSnippetConfiguration::createKeyForRuntimeVariableEnable(std::string_view command) {
    return VEmOString("FragmentSnippetConfiguration.doEnableCommand.").append(command);
}

bool FragmentSnippetConfiguration::configureCommand(Runtime& runtime, std::string_view command) const {
    const VEmOString* enable = findParameter(PARAMETER_ENABLE);
    if (!enable) {
        PRINT_ERROR("%sKonfigurationskommando fehlerhaft fuer Konfiguration des Kommandos=\"%s\" - wird ignoriert",
                    getPlacePrefix(), command);
        return false;
    }
    setEnableCommand(runtime, command, vemo::util::string2Bool(*enable));
    return true;
}

}  // namespace vemo::print::output::assembled::snippet
