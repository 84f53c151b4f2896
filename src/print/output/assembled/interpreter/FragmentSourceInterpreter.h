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

    /// False, with `snippets` unchanged, for a syntax error. Throws IllegalStateException for an unknown command. The
    /// log, and each snippet's place, name the text as `source`.
    virtual bool parse(std::string_view text, std::string_view source, snippet::SnippetList& snippets) = 0;

    /// Around the texts of one output. They drop the notes that a parse left behind because it threw.
    void prepareInterpretationSession() { cleanUpPostprocessing(); }
    void finalizeInterpretationSession() { cleanUpPostprocessing(); }

protected:
    const snippet::FragmentSnippetFactoryRegistry& getSnippetFactoryRegistry() const {
        return *snippetFactoryRegistry_;
    }

    std::uint32_t createSnippetId() { return ++lastSnippetId_; }
    void postprocessSnippet(snippet::FragmentSnippet& snippet);
    /// After each text, so that no command pairs with one of another fragment.
    void cleanUpPostprocessing() { interpreterMap_.clear(); }

private:
    snippet::InterpreterMap interpreterMap_;
    BaseIntrusivePtr<const snippet::FragmentSnippetFactoryRegistry> snippetFactoryRegistry_;
    std::uint32_t lastSnippetId_ = 0;
};

}  // namespace vemo::print::output::assembled::interpreter
