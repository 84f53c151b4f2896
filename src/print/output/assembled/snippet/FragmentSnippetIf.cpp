#include "print/output/assembled/snippet/FragmentSnippetIf.h"

#include "host/vemoutil/StringUtil.h"
#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"

namespace vemo::print::output::assembled::snippet {

namespace {

/// The open "if" commands, the newest first.
constexpr const char* IF_STACK_KEY = "if.stackOfInstances";

void reportMissingEnd(const FragmentSnippet& begin, std::uint32_t id) {
    PRINT_ERROR(
        "%sPassendes @@@</if>@@@-Element fehlt fuer @@@<if>@@@ mit Runtime-ID=%d "
        "- ab dem if-Ausdruck bis zum Fragment-Ende werden alle Statements ignoriert",
        begin.getPlacePrefix(), id);
}

}  // namespace

void FragmentSnippetIfBegin::postProcessInterpretation(InterpreterMap& interpreterMap) {
    interpreterMap[IF_STACK_KEY].push_front(this);
}

bool FragmentSnippetIfBegin::execute(Runtime& runtime, const Step& step) const {
    if (vemo::util::string2Bool(evaluateParameter(PARAMETER_EXPRESSION, runtime, step))) {
        processTrueCondition(runtime, step);
    } else {
        processFalseCondition(runtime, step);
    }
    return true;
}

void FragmentSnippetIfBegin::processTrueCondition(Runtime& runtime, const Step& step) const {
    if (!matchingEndId_) {
        reportMissingEnd(*this, getSnippetId());
    } else if (const Step end = findEndStep(runtime, step)) {
        runtime.removeStep(end);
    } else {
        PRINT_FATAL(
            "Interner Fehler. Schliessendes End-If-Element inklusive Runtime-ID=%d vorhanden, "
            "jedoch nicht als Snippet abrufbar - wird ignoriert",
            step->getRuntimeStepId());
    }
    runtime.removeStep(step);
}

void FragmentSnippetIfBegin::processFalseCondition(Runtime& runtime, const Step& step) const {
    const Step end = findEndStep(runtime, step);
    if (!matchingEndId_) {
        reportMissingEnd(*this, step->getRuntimeStepId());
        PRINT_ERROR("%sSchliessender IF-Ausdruck nicht vorzufinden fuer Snippet mit ID=%u - wird ignoriert",
                    getPlacePrefix(), getSnippetId());
    } else if (!end) {
        reportMissingEnd(*this, step->getRuntimeStepId());
    }
    runtime.removeStepsInRange(step, end ? end : step);
}

// Commands run in document order, so up to the end of this fragment no other has been included yet: the first step
// with the id is the right one, although other fragments may use the same id.
FragmentSnippetDynamic::Step FragmentSnippetIfBegin::findEndStep(const Runtime& runtime, const Step& step) const {
    const std::uint32_t endId = matchingEndId_.value_or(step->getFragment()->getSnippets().back()->getSnippetId());
    return endId == getSnippetId() ? step : runtime.getNextRuntimeStepBySnippetId(step, endId);
}

void FragmentSnippetIfEnd::postProcessInterpretation(InterpreterMap& interpreterMap) {
    auto& openIfs = interpreterMap[IF_STACK_KEY];
    if (openIfs.empty()) {
        PRINT_ERROR("%s@@@</if>@@@ OHNE oeffnendes @@@<if>@@@ - wird ignoriert", getPlacePrefix());
        return;
    }
    if (const auto begin = dynamicPointerCast<FragmentSnippetIfBegin>(openIfs.front())) {
        begin->matchingEndId_ = getSnippetId();
    } else {
        PRINT_FATAL(
            "Eintrag in der InterpreterMap fehlerhaft - IF-Snippet erwartet, jedoch nicht erhalten! Wird ignoriert");
    }
    openIfs.pop_front();
}

bool FragmentSnippetIfEnd::execute(Runtime& runtime, const Step& step) const {
    runtime.removeStep(step);
    return true;
}

}  // namespace vemo::print::output::assembled::snippet
