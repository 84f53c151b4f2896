#pragma once

#include <utility>
#include <vector>

#include "print/formatting/OutputNode.h"
#include "print/output/assembled/Fragment.h"

namespace vemo::print::output::assembled {

/// The fragments that one output is made of, in the order of their use, and the node at which it starts.
class FragmentDocument : public BaseObject {
public:
    explicit FragmentDocument(BaseIntrusivePtr<OutputNode> root) : rootOutputNode_(std::move(root)) {}

    void setRootOutputNode(BaseIntrusivePtr<OutputNode> root) { rootOutputNode_ = std::move(root); }

    void add(BaseIntrusivePtr<const Fragment> fragment) { fragments_.push_back(std::move(fragment)); }
    const std::vector<BaseIntrusivePtr<const Fragment>>& getFragments() const { return fragments_; }

private:
    std::vector<BaseIntrusivePtr<const Fragment>> fragments_;
    BaseIntrusivePtr<OutputNode> rootOutputNode_;
};

}  // namespace vemo::print::output::assembled
