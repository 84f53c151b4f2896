/*
 * Both heading commands only remove their own step, so they leave no text behind.
 */
#include "print/output/assembled/snippet/FragmentSnippetHeading.h"

#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"
#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::snippet {

bool FragmentSnippetHeadingBegin::execute(Runtime& runtime, const Step& step) const {
    // An absent level and an empty one are treated alike; the value itself is not examined, so
    // "abc" is accepted.
    if (getParameter(PARAMETER_LEVEL).empty()) {
        PRINT_FATAL_THROW(IllegalStateException, "Kein Heading-Level angegeben! - Abbruch");
    }
    runtime.removeStep(step);
    return true;
}

bool FragmentSnippetHeadingEnd::execute(Runtime& runtime, const Step& step) const {
    runtime.removeStep(step);
    return true;
}

}  // namespace vemo::print::output::assembled::snippet
