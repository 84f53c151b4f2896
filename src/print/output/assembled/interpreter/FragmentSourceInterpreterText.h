/*
 * Splits a text into pieces with a TextParser and makes one snippet of each, in the order of the
 * text.
 */
#pragma once

#include "print/output/assembled/interpreter/FragmentSourceInterpreter.h"
#include "print/output/assembled/interpreter/TextParser.h"

namespace vemo::print::output::assembled::interpreter {

/// The interpreter of the syntax that TextParser reads.
class FragmentSourceInterpreterText : public FragmentSourceInterpreter {
public:
    bool parse(std::string_view text, std::string_view source, snippet::SnippetList& snippets) override;

private:
    // Both take the piece by non-const reference because they move strings out of it into the
    // snippet; the piece is spent afterwards.
    BaseIntrusivePtr<snippet::FragmentSnippet> createStaticSnippet(TextParser::snippet_string_t& piece) const;
    BaseIntrusivePtr<snippet::FragmentSnippet> createCommandSnippet(TextParser::snippet_string_t& piece,
                                                                    std::string_view place) const;

    TextParser parser_;
};

}  // namespace vemo::print::output::assembled::interpreter
