#pragma once

#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/vemoutil/VemoTypedMap.h"
#include "print/output/assembled/AssembledOutputDocument.h"
#include "print/output/assembled/FragmentCache.h"
#include "print/output/assembled/FragmentFormatIdToFragmentId.h"
#include "print/output/assembled/reader/FragmentReader.h"
#include "print/output/assembled/runtime/StepSequence.h"
#include "print/output/assembled/snippet/FragmentSnippetFactoryRegistry.h"
#include "print/util/ServiceManager.h"

namespace vemo::print::output::assembled::runtime {

/// Expands fragments over the tree of output nodes.
///
/// Every snippet becomes a step of one sequence. The commands run in document order and change that sequence through
/// the operations here, each removing its own step, until only static text is left.
class FragmentSnippetRuntime : public BaseObject {
public:
    /// The variable of an output node that holds its format id, unless another name is set.
    static constexpr std::string_view CONTEXT_VARIABLE_AS_FORMAT_ID = "vorlageID";

    using Snippet = BaseIntrusivePtr<const snippet::FragmentSnippet>;
    using Registry = BaseIntrusivePtr<const snippet::FragmentSnippetFactoryRegistry>;

    // The collaborators. All but the service manager have to be set before a command needs them.
    void setSnippetFactoryRegistry(Registry registry) { registry_ = std::move(registry); }
    void setFragmentReader(BaseIntrusivePtr<reader::FragmentReader> reader) { reader_ = std::move(reader); }
    void setFormatIdToFragmentIdMapper(BaseIntrusivePtr<const FragmentFormatIdToFragmentId> mapper) {
        mapper_ = std::move(mapper);
    }
    void setFragmentCache(BaseIntrusivePtr<FragmentCache> cache) { cache_ = std::move(cache); }
    void setServiceManager(BaseIntrusivePtr<util::ServiceManager> services) { serviceManager_ = std::move(services); }
    void setNameOfContextVariableUsedAsFormatId(std::string_view name) { formatIdVariable_ = name; }

    const Registry& getSnippetFactoryRegistry() const { return registry_; }
    const BaseIntrusivePtr<util::ServiceManager>& getServiceManager() const { return serviceManager_; }
    std::vector<VEmOString> getServiceNames() const;

    /// They live as long as the runtime.
    common::VemoTypedMap& getRuntimeVariables() { return runtimeVariables_; }

    /// Renders the document's fragments for the node `root`. Throws IllegalStateException when a command keeps its step
    /// or is never run.
    BaseIntrusivePtr<AssembledOutputDocument> renderFragmentDocument(
        OutputNode* root, const BaseIntrusivePtr<FragmentDocument>& document);

    /// Valid until the step is removed. Throws IllegalStateException for a step that is detached or has no node.
    const OutputNode::Sequence& getChildrenOfOutputNodeForStep(const Step& step) const;

    /// Appends a step for each snippet of the node's fragment; the caller places or drops them.
    /// False, with `steps` unchanged, when the node has no fragment.
    bool createSteps(const Step& anchor, const BaseIntrusivePtr<OutputNode>& node, std::vector<Step>& steps);

    /// Notes that the node's fragment is placed once more. Throws IllegalStateException beyond 100 times: commands that
    /// include the same children again multiply from level to level.
    void countInclusion(const OutputNode& node);

    /// Place a step from createSteps; see StepSequence for when a command runs.
    void insertAfterStep(const Step& anchor, const Step& step);
    void insertBeforeStep(const Step& anchor, const Step& step);

    /// Place a snippet, as part of the anchor's fragment and for the anchor's node, and return its new step.
    Step insertAfterStep(const Step& anchor, Snippet snippet);
    Step insertBeforeStep(const Step& anchor, Snippet snippet);

    /// A detached step is left alone.
    void removeStep(const Step& step);
    /// Both ends included. If `last` is detached, or not behind `first`, the range reaches to the end of the document.
    void removeStepsInRange(const Step& first, const Step& last);

    /// The first step behind `from` whose snippet has the id; null when there is none.
    Step getNextRuntimeStepBySnippetId(const Step& from, std::uint32_t snippetId) const;

private:
    using snippet_info_t = FragmentSnippetRuntimeStep::snippet_info_t;

    static const snippet_info_t& getSnippetInfo(const Step& step);
    Step createRuntimeStep(snippet_info_t info);
    Step createStepBeside(const Step& anchor, Snippet snippet);
    void eraseSnippetInfo(const Step& step);
    void executeDynamicSnippets();
    BaseIntrusivePtr<AssembledOutputDocument> takeStaticSnippets();
    VEmOString getFormatId(const OutputNode& node) const;
    BaseIntrusivePtr<const Fragment> findFragment(const OutputNode& node);

    common::VemoTypedMap runtimeVariables_;
    StepSequence sequence_;
    std::unordered_map<const OutputNode*, int> inclusions_;
    /// The fragments that failed to load. The cache does not keep them, so each node would parse them anew.
    std::set<VEmOString> unloadable_;
    std::int32_t stepCounter_ = 0;
    VEmOString formatIdVariable_{CONTEXT_VARIABLE_AS_FORMAT_ID};
    Registry registry_;
    BaseIntrusivePtr<reader::FragmentReader> reader_;
    BaseIntrusivePtr<const FragmentFormatIdToFragmentId> mapper_;
    BaseIntrusivePtr<util::ServiceManager> serviceManager_;
    BaseIntrusivePtr<FragmentCache> cache_;
};

}  // namespace vemo::print::output::assembled::runtime
