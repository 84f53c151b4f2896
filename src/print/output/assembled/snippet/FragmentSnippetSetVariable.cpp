#include "print/output/assembled/snippet/FragmentSnippetSetVariable.h"

#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"

namespace vemo::print::output::assembled::snippet {

bool FragmentSnippetSetVariable::execute(Runtime& runtime, const Step& step) const {
    const std::string_view name = getParameter(PARAMETER_VAR_NAME);
    if (name.empty()) {
        PRINT_ERROR("%sKein Variablenname angegeben! - Operation wird ignoriert", getPlacePrefix());
    } else {
        runtime.getRuntimeVariables().put(name, getParameter(PARAMETER_VAR_VALUE), /*overwrite=*/true);
    }
    runtime.removeStep(step);
    return !name.empty();
}

}  // namespace vemo::print::output::assembled::snippet
