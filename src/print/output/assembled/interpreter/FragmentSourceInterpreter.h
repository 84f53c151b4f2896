#pragma once

#include <cstdint>
#include <utility>

#include "print/output/assembled/snippet/FragmentSnippet.h"
#include "print/output/assembled/snippet/FragmentSnippetFactoryRegistry.h"

namespace vemo::print::output::assembled::interpreter {

/// Turns the source text of a fragment into snippets, which it numbers from 1 on across all texts.
class FragmentSourceInterpreter : public BaseObject {
public:
    void setSnippetFactoryRegistry(BaseIntrusivePtr<const snippet::FragmentSnippetFactoryRegistry> registry) {
        snippetFactoryRegistry_ = std::move(registry);
    }

    /// False, with `snippets` unchanged, for a syntax error. Throws IllegalStateException for an unknown command.
    virtual bool parse(std::string_view text, snippet::SnippetList& snippets) = 0;

protected:
    const snippet::FragmentSnippetFactoryRegistry& getSnippetFactoryRegistry() const {
        return *snippetFactoryRegistry_;
    }

    /// `interpreterMap` lives for one text, so that no command pairs with one of another fragment.
    void postprocessSnippet(snippet::FragmentSnippet& snippet, snippet::InterpreterMap& interpreterMap);

private:
    std::uint32_t createSnippetId() { return ++lastSnippetId_; }

    BaseIntrusivePtr<const snippet::FragmentSnippetFactoryRegistry> snippetFactoryRegistry_;
    std::uint32_t lastSnippetId_ = 0;
};

}  // namespace vemo::print::output::assembled::interpreter
