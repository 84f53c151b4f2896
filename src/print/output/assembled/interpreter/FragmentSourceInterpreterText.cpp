#include "print/output/assembled/interpreter/FragmentSourceInterpreterText.h"

#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::interpreter {

using snippet::FragmentSnippet;

bool FragmentSourceInterpreterText::parse(std::string_view text, snippet::SnippetList& snippets) {
    std::vector<TextParser::snippet_string_t> pieces;
    if (!parser_.parseText(text, pieces)) {
        constexpr std::size_t excerptLength = 60;
        PRINT_ERROR("Fehler bei der Interpretation von >%s...<. Fragment wird ignoriert",
                    text.substr(0, excerptLength));
        return false;
    }
    for (TextParser::snippet_string_t& piece : pieces) {
        const auto snippet =
            piece.snippetType == TextParser::STATIC_TEXT ? createStaticSnippet(piece) : createCommandSnippet(piece);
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

BaseIntrusivePtr<FragmentSnippet> FragmentSourceInterpreterText::createCommandSnippet(
    TextParser::snippet_string_t& piece) const {
    auto& [name, parameterNames, parameters] = piece.commandInfo;
    auto command = getSnippetFactoryRegistry().allocateSnippetForCommand(name);
    if (!command) {
        PRINT_ERROR("Fuer Kommando \"%s\" konnte keine Snippet-Action gefunden werden - wird ignoriert", name);
        PRINT_THROW(IllegalStateException,
                    "Fuer Kommando \"%s\" konnte keine Snippet-Action gefunden werden - wird ignoriert", piece.text);
    }
    command->setParameterInfo(std::move(parameterNames), std::move(parameters));
    return command;
}

}  // namespace vemo::print::output::assembled::interpreter
