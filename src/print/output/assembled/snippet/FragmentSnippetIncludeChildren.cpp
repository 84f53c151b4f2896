#include "print/output/assembled/snippet/FragmentSnippetIncludeChildren.h"

#include <set>

#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"
#include "print/util/PrintUtil.h"

namespace vemo::print::output::assembled::snippet {

bool FragmentSnippetIncludeChildren::execute(Runtime& runtime, const Step& step) const {
    const bool selecting = findParameter(PARAM_SELECT) != nullptr;
    std::set<VEmOString> selected;
    std::set<VEmOString> excluded;
    PrintUtil_splitString(getParameter(PARAM_SELECT), ",", selected);
    PrintUtil_splitString(getParameter(PARAM_EXCLUDE), ",", excluded);
    const auto isWanted = [&](const Fragment& fragment) {
        const auto& id = fragment.getFragmentId();
        return !id || ((!selecting || selected.contains(id->getFormatId())) && !excluded.contains(id->getFormatId()));
    };

    Step last = step;
    std::vector<Step> steps;
    for (const auto& child : runtime.getChildrenOfOutputNodeForStep(step)) {
        steps.clear();
        runtime.createSteps(step, child, steps);
        if (steps.empty() || !isWanted(*steps.front()->getFragment())) {
            continue;
        }
        runtime.countInclusion(*child);
        for (const Step& next : steps) {
            runtime.insertAfterStep(last, next);
            last = next;
        }
    }
    runtime.removeStep(step);
    return true;
}

}  // namespace vemo::print::output::assembled::snippet
