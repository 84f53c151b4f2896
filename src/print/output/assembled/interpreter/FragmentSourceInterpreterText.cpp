/*
 * Builds the snippets of a fragment in two steps: TextParser first cuts the whole text into
 * pieces, then each piece becomes a static or a command snippet from the registry. Since the
 * pieces are complete before the first snippet is made, a syntax error leaves the caller's list
 * unchanged.
 */
#include "print/output/assembled/interpreter/FragmentSourceInterpreterText.h"

#include <algorithm>

#include "host/vemoutil/FormattedString.h"
#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::interpreter {

using snippet::FragmentSnippet;

namespace {

VEmOString placeOf(std::size_t line, std::string_view source) {
    return vemo::util::formatString("Zeile %u von %s", line, source);
}

}  // namespace

bool FragmentSourceInterpreterText::parse(std::string_view text, std::string_view source,
                                          snippet::SnippetList& snippets) {
    std::vector<TextParser::snippet_string_t> pieces;
    std::size_t fault = 0;
    if (!parser_.parseText(text, pieces, &fault)) {
        constexpr std::size_t excerptLength = 60;
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(fault), '\n');
        PRINT_ERROR("%s: Fehler bei der Interpretation von >%s...<. Fragment wird ignoriert",
                    placeOf(static_cast<std::size_t>(line), source), text.substr(0, excerptLength));
        return false;
    }
    std::size_t line = 1;
    std::size_t counted = 0;  // the line is that of this position
    for (TextParser::snippet_string_t& piece : pieces) {
        line += static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                                                    text.begin() + static_cast<std::ptrdiff_t>(piece.startPos), '\n'));
        counted = piece.startPos;
        const VEmOString place = placeOf(line, source);
        const auto snippet = piece.snippetType == TextParser::STATIC_TEXT ? createStaticSnippet(piece)
                                                                          : createCommandSnippet(piece, place);
        // Set before the postprocessing, so that the snippet already knows its place there.
        snippet->setPlace(place);
        postprocessSnippet(*snippet);
        snippets.push_back(snippet);
    }
    cleanUpPostprocessing();
    return true;
}

BaseIntrusivePtr<FragmentSnippet> FragmentSourceInterpreterText::createStaticSnippet(
    TextParser::snippet_string_t& piece) const {
    auto text = getSnippetFactoryRegistry().allocateSnippetForStaticContent();
    if (!text) {
        PRINT_FATAL_THROW(IllegalStateException, "Kann KEIN Snippet fuer statische Inhalte anlegen - Abbruch");
    }
    text->setContent(std::move(piece.text));
    return text;
}

// Throws for an unknown command instead of returning null, so parse can use the result unchecked.
BaseIntrusivePtr<FragmentSnippet> FragmentSourceInterpreterText::createCommandSnippet(
    TextParser::snippet_string_t& piece, std::string_view place) const {
    auto& [name, parameterNames, parameters] = piece.commandInfo;
    auto command = getSnippetFactoryRegistry().allocateSnippetForCommand(name);
    if (!command) {
        PRINT_ERROR("%s: Fuer Kommando \"%s\" konnte keine Snippet-Action gefunden werden - wird ignoriert", place,
                    name);
        PRINT_THROW(IllegalStateException,
                    "%s: Fuer Kommando \"%s\" konnte keine Snippet-Action gefunden werden - wird ignoriert", place,
                    piece.text);
    }
    command->setParameterInfo(std::move(parameterNames), std::move(parameters));
    return command;
}

}  // namespace vemo::print::output::assembled::interpreter
