#pragma once

#include <utility>
#include <vector>

#include "print/output/assembled/FragmentId.h"
#include "print/output/assembled/snippet/FragmentSnippet.h"
#include "print/util/Log.h"

namespace vemo::print::output::assembled {

/// A parsed fragment: static text and commands, in text order.
///
/// Fragments are cached and shared by all nodes and requests, so only the reader sees one that is not const. The node
/// that a fragment is rendered for is kept by the runtime's steps.
class Fragment : public BaseObject {
public:
    void setFragmentId(BaseIntrusivePtr<const FragmentId> id) { fragmentId_ = std::move(id); }
    /// Null until it is set.
    const BaseIntrusivePtr<const FragmentId>& getFragmentId() const { return fragmentId_; }

    void addSnippets(const snippet::SnippetList& snippets) {
        PRINT_TRACE("Fragment::addSnippets");
        snippets_.insert(snippets_.end(), snippets.begin(), snippets.end());
    }

    const snippet::SnippetList& getSnippets() const {
        PRINT_TRACE("Fragment::getSnippets");
        return snippets_;
    }

private:
    BaseIntrusivePtr<const FragmentId> fragmentId_;
    snippet::SnippetList snippets_;
};

}  // namespace vemo::print::output::assembled
