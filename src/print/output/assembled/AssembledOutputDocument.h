#pragma once

#include <utility>
#include <vector>

#include "print/output/assembled/snippet/FragmentSnippetStatic.h"

namespace vemo::print::output::assembled {

/// The finished document: the static text that is left when all commands have run, in output order.
class AssembledOutputDocument : public BaseObject {
public:
    using Snippet = BaseIntrusivePtr<const snippet::FragmentSnippetStatic>;

    void addFragmentSnippet(Snippet snippet) { fragmentSnippets_.push_back(std::move(snippet)); }
    const std::vector<Snippet>& getFragmentSnippets() const { return fragmentSnippets_; }

private:
    std::vector<Snippet> fragmentSnippets_;
};

}  // namespace vemo::print::output::assembled
