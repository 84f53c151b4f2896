#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"

#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::runtime {

std::vector<VEmOString> FragmentSnippetRuntime::getServiceNames() const {
    return serviceManager_ ? serviceManager_->getServiceNames() : std::vector<VEmOString>();
}

BaseIntrusivePtr<AssembledOutputDocument> FragmentSnippetRuntime::renderFragmentDocument(
    OutputNode* root, const BaseIntrusivePtr<FragmentDocument>& document) {
    PRINT_TRACE("FragmentSnippetRuntime::renderFragmentDocument");
    sequence_.clear();
    inclusions_.clear();
    unloadable_.clear();
    for (const auto& fragment : document->getFragments()) {
        for (const Snippet& snippet : fragment->getSnippets()) {
            sequence_.append(createRuntimeStep({document, fragment, snippet, root}));
        }
    }
    executeDynamicSnippets();
    return takeStaticSnippets();
}

const OutputNode::Sequence& FragmentSnippetRuntime::getChildrenOfOutputNodeForStep(const Step& step) const {
    PRINT_TRACE("FragmentSnippetRuntime::getChildrenOfOutputNodeForStep");
    const auto& node = getSnippetInfo(step).outputNode;
    if (!node) {
        PRINT_FATAL_THROW(IllegalStateException,
                          "Keine Ausgaberepraesentation vorhanden --> valider Runtime-Step? - Abbruch");
    }
    return node->getChildren();
}

bool FragmentSnippetRuntime::createSteps(const Step& anchor, const BaseIntrusivePtr<OutputNode>& node,
                                         std::vector<Step>& steps) {
    PRINT_TRACE("FragmentSnippetRuntime::createSteps");
    const auto& document = getSnippetInfo(anchor).document;
    const auto fragment = node ? findFragment(*node) : nullptr;
    if (!fragment) {
        PRINT_TRACE_OMIT_END();
        return false;
    }
    document->add(fragment);
    for (const Snippet& snippet : fragment->getSnippets()) {
        steps.push_back(createRuntimeStep({document, fragment, snippet, node}));
    }
    return true;
}

void FragmentSnippetRuntime::countInclusion(const OutputNode& node) {
    constexpr int limit = 100;
    if (++inclusions_[&node] > limit) {
        PRINT_FATAL_THROW(IllegalStateException,
                          "Ein Ausgabeknoten mit der Vorlage \"%s\" wird mehr als %d-mal eingebunden - Abbruch",
                          getFormatId(node), limit);
    }
}

void FragmentSnippetRuntime::insertAfterStep(const Step& anchor, const Step& step) {
    PRINT_TRACE("FragmentSnippetRuntime::insertAfterStep");
    sequence_.insertAfter(anchor, step);
}

void FragmentSnippetRuntime::insertBeforeStep(const Step& anchor, const Step& step) {
    sequence_.insertBefore(anchor, step);
}

Step FragmentSnippetRuntime::insertAfterStep(const Step& anchor, Snippet snippet) {
    Step step = createStepBeside(anchor, std::move(snippet));
    insertAfterStep(anchor, step);
    return step;
}

Step FragmentSnippetRuntime::insertBeforeStep(const Step& anchor, Snippet snippet) {
    Step step = createStepBeside(anchor, std::move(snippet));
    insertBeforeStep(anchor, step);
    return step;
}

void FragmentSnippetRuntime::removeStep(const Step& step) {
    PRINT_TRACE("FragmentSnippetRuntime::removeStep");
    eraseSnippetInfo(step);
}

void FragmentSnippetRuntime::removeStepsInRange(const Step& first, const Step& last) {
    if (first->isDetached()) {
        return;
    }
    if (last->isDetached()) {
        PRINT_WARN(
            "Kann letztes Element des Snippet-Bereichs nicht auffinden "
            "- Entfernung aller Snippets beginnend vom Bereichanfang.");
    }
    for (Step step = first; step;) {
        const Step next = step == last ? nullptr : sequence_.successor(step);
        eraseSnippetInfo(step);
        step = next;
    }
}

Step FragmentSnippetRuntime::getNextRuntimeStepBySnippetId(const Step& from, std::uint32_t snippetId) const {
    Step step = sequence_.successor(from);
    while (step && step->info_.snippet->getSnippetId() != snippetId) {
        step = sequence_.successor(step);
    }
    return step;
}

const FragmentSnippetRuntime::snippet_info_t& FragmentSnippetRuntime::getSnippetInfo(const Step& step) {
    if (step->isDetached()) {
        PRINT_FATAL_THROW(IllegalStateException, "Keine Snippet-Info vorhanden --> valider Runtime-Step? - Abbruch");
    }
    return step->info_;
}

Step FragmentSnippetRuntime::createRuntimeStep(snippet_info_t info) {
    PRINT_TRACE("FragmentSnippetRuntime::createRuntimeSteps");
    auto step = makeIntrusive<FragmentSnippetRuntimeStep>(std::move(info));
    step->setRuntimeStepId(++stepCounter_);
    return step;
}

Step FragmentSnippetRuntime::createStepBeside(const Step& anchor, Snippet snippet) {
    snippet_info_t info = getSnippetInfo(anchor);
    info.snippet = std::move(snippet);
    return createRuntimeStep(std::move(info));
}

void FragmentSnippetRuntime::eraseSnippetInfo(const Step& step) {
    PRINT_TRACE("FragmentSnippetRuntime::removeSnippet");
    sequence_.remove(step);
}

void FragmentSnippetRuntime::executeDynamicSnippets() {
    PRINT_TRACE("FragmentSnippetRuntime::executeDynamicSnippets");
    while (const Step step = sequence_.nextCommand()) {
        const Snippet snippet = step->info_.snippet;  // the step lets go of it when the command removes the step
        const auto& command = static_cast<const snippet::FragmentSnippetDynamic&>(*snippet);
        command.execute(*this, step);
        if (!step->isDetached()) {
            PRINT_FATAL_THROW(IllegalStateException,
                              "Das Kommando \"%s\" hat seinen Runtime-Step nicht entfernt - Abbruch",
                              command.getCommandName());
        }
    }
}

BaseIntrusivePtr<AssembledOutputDocument> FragmentSnippetRuntime::takeStaticSnippets() {
    auto result = makeIntrusive<AssembledOutputDocument>();
    while (const Step step = sequence_.first()) {
        const snippet::FragmentSnippet& snippet = *step->info_.snippet;
        if (!snippet.isStatic()) {
            PRINT_FATAL_THROW(IllegalStateException,
                              "Im Ergebnis der Runtime liegen noch dynamische Snippets vor - Abbruch");
        }
        result->addFragmentSnippet(&static_cast<const snippet::FragmentSnippetStatic&>(snippet));
        sequence_.remove(step);
    }
    return result;
}

VEmOString FragmentSnippetRuntime::getFormatId(const OutputNode& node) const {
    VEmOString formatId;
    const auto& context = node.getContext();
    if (!context || !context->findStringVariable(formatIdVariable_, formatId)) {
        PRINT_ERROR("Fuer einen gegebenen Ausgabeknoten kann keine Vorlage ermittelt werden - wird ignoriert");
    }
    return formatId;
}

BaseIntrusivePtr<const Fragment> FragmentSnippetRuntime::findFragment(const OutputNode& node) {
    const VEmOString formatId = getFormatId(node);
    BaseIntrusivePtr<const FragmentId> id;
    if (!mapper_->formatIdToFragmentId(formatId, id)) {
        PRINT_ERROR("Kann fuer Vorlage mit id=\"%s\" keine Fragment-Id zuordnen - Ausgabe wird ignoriert", formatId);
        return nullptr;
    }
    if (unloadable_.contains(id->toString())) {
        return nullptr;  // which has been said
    }
    auto fragment = cache_->getOrLoadFragment(id, *reader_);
    if (!fragment) {
        unloadable_.insert(id->toString());
        PRINT_ERROR("Kann Fragment fuer Fragment-Id=\"%s\" nicht lesen - wird ignoriert", id->getFormatId());
    }
    return fragment;
}

}  // namespace vemo::print::output::assembled::runtime
