#pragma once

#include <cstdint>
#include <list>
#include <utility>

#include "print/output/assembled/FragmentDocument.h"

namespace vemo::print::output::assembled::runtime {

/// One snippet at one place of the document, with the output node that it is rendered for.
///
/// A step that the runtime has removed is detached: it keeps its id, and all other getters answer null.
class FragmentSnippetRuntimeStep : public BaseObject {
public:
    /// What a step is made of. The snippet is shared with all other steps made from its fragment.
    struct snippet_info_t {
        BaseIntrusivePtr<FragmentDocument> document;
        BaseIntrusivePtr<const Fragment> fragment;
        BaseIntrusivePtr<const snippet::FragmentSnippet> snippet;
        BaseIntrusivePtr<OutputNode> outputNode;
    };

    explicit FragmentSnippetRuntimeStep(snippet_info_t info) : info_(std::move(info)) {}

    std::int32_t getRuntimeStepId() const { return runtimeStepId_; }
    void setRuntimeStepId(std::int32_t id) { runtimeStepId_ = id; }

    const BaseIntrusivePtr<const Fragment>& getFragment() const { return info_.fragment; }
    const BaseIntrusivePtr<OutputNode>& getOutputNode() const { return info_.outputNode; }
    BaseIntrusivePtr<OutputContext> getOutputContext() const {
        return info_.outputNode ? info_.outputNode->getContext() : nullptr;
    }

private:
    friend class FragmentSnippetRuntime;
    friend class StepSequence;

    using List = std::list<BaseIntrusivePtr<FragmentSnippetRuntimeStep>,
                           util::PoolAllocator<BaseIntrusivePtr<FragmentSnippetRuntimeStep>>>;

    bool isDetached() const { return !info_.snippet; }

    std::int32_t runtimeStepId_ = 0;
    snippet_info_t info_;
    bool inSequence_ = false;
    bool isPending_ = false;
    List::iterator sequencePosition_;
    List::iterator pendingPosition_;
};

using Step = BaseIntrusivePtr<FragmentSnippetRuntimeStep>;

}  // namespace vemo::print::output::assembled::runtime
