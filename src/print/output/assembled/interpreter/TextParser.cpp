/*
 * Cuts a fragment text into static pieces and commands, then reads name and parameters out of each
 * command. parseText runs these two passes in turn, and the second works on the command text that
 * the first has stored in the pieces. Each pass reports failure by returning false and leaves the
 * position of the faulty command in a shared variable, which the caller gets on request. After a
 * failure the list can hold pieces all the same.
 */
#include "print/output/assembled/interpreter/TextParser.h"

#include "print/util/Log.h"

namespace vemo::print::output::assembled::interpreter {

namespace {

using Match = util::Regex::Match;

// Indices into a match, where 0 is the whole match. They have to agree with the order in which the
// scanners fill their groups.
enum CommandGroup { COMMAND = 1, LEADING_SLASH = 2, TRAILING_SLASH = 4 };
enum NameGroup { COMMAND_NAME = 1 };
enum ParameterGroup { PARAMETER_NAME = 3, PARAMETER_VALUE = 4 };

std::string_view excerpt(const Match& match) {
    constexpr std::size_t maxLength = 2000;
    return match.front().substr(0, maxLength);
}

// Derives the type from the slashes: "<x>" opens, "</x>" closes, "<x/>" closes itself and "</x/>"
// is an error. The default scanner delivers slash groups of length 0 or 1, so the last branch is
// for other lengths.
bool determineType(const Match& command, TextParser::snippet_type_t& type) {
    const std::size_t leading = command[LEADING_SLASH].size();
    const std::size_t trailing = command[TRAILING_SLASH].size();
    if (leading == 1 && trailing == 1) {
        PRINT_ERROR("Die Kommandosyntax \"%s\" ist fehlerhaft! Kommando wird ignoriert, Parsen abgebrochen",
                    excerpt(command));
        return false;
    }
    if (leading == 0 && trailing == 0) {
        type = TextParser::OPENING_COMMAND;
    } else if (leading == 1) {
        type = TextParser::CLOSING_COMMAND;
    } else if (trailing == 1) {
        type = TextParser::SELF_CLOSING_COMMAND;
    } else {
        PRINT_ERROR("Unbekannter Fehler in Kommandosyntax \"%s\" Kommando wird ignoriert, Parsen abgebrochen",
                    excerpt(command));
        return false;
    }
    return true;
}

}  // namespace

TextParser::TextParser()
    : command_(DEFAULT_COMMAND_PATTERN, scanCommands),
      commandName_(DEFAULT_COMMAND_NAME_PATTERN, scanCommandNames),
      commandParameter_(DEFAULT_COMMAND_PARAMTER_PATTERN, scanParameters) {}

bool TextParser::parseText(std::string_view text, std::vector<snippet_string_t>& pieces, std::size_t* fault) const {
    std::size_t at = 0;
    // The second pass is skipped if the first fails, so `at` then still names the command that
    // broke the first.
    const bool understood = extractSnippetStrings(text, pieces, at) && extractCommandInfo(pieces, at);
    if (!understood && fault) {
        *fault = at;
    }
    return understood;
}

// End positions are inclusive. "ab@@@<x>@@@c" gives static text from 0 to 1, the command "<x>"
// from 2 to 10 and static text from 11 to 11. Between two adjacent commands no empty piece is
// made.
bool TextParser::extractSnippetStrings(std::string_view text, std::vector<snippet_string_t>& pieces,
                                       std::size_t& fault) const {
    std::size_t position = 0;
    const auto addStaticTextUpTo = [&](std::size_t end) {
        if (end > position) {
            pieces.push_back({position, end - 1, STATIC_TEXT, VEmOString(text.substr(position, end - position)), {}});
        }
    };

    bool understood = true;
    for (const Match& match : command_.findAll(text)) {
        // The offset comes from the difference of two pointers, which holds because the match is a
        // view into this text and not a copy.
        const auto start = static_cast<std::size_t>(match.front().data() - text.data());
        // Set ahead of the checks, so that each failure below leaves the start of its own command.
        fault = start;
        understood = match.size() > TRAILING_SLASH;
        if (!understood) {
            PRINT_ERROR(
                "Die Kommandosyntax \"%s\" liefert kein Kommando fuer \"%s\" zurueck, wenngleich das Muster passt. "
                "Fehlt eine Gruppe im regulaeren Ausdruck? - Kommando wird ignoriert, Parsen abgebrochen",
                command_.text, excerpt(match));
            break;
        }
        addStaticTextUpTo(start);
        position = start + match.front().size();

        snippet_type_t type = STATIC_TEXT;
        understood = determineType(match, type);
        if (!understood) {
            break;
        }
        pieces.push_back({start, position - 1, type, VEmOString(match[COMMAND]), {}});
    }
    addStaticTextUpTo(text.size());
    return understood;
}

bool TextParser::extractCommandInfo(std::vector<snippet_string_t>& pieces, std::size_t& fault) const {
    bool understood = true;
    for (snippet_string_t& piece : pieces) {
        if (piece.snippetType == STATIC_TEXT) {
            continue;
        }
        if (!extractCommandName(piece)) {
            fault = piece.startPos;
            return false;
        }
        // extractParameters stands first in the condition so that it runs for each command even
        // after a fault, and further faults get logged. Of several commands with faulty
        // parameters, the position of the first is kept. A missing name, by contrast, ends the
        // pass at once.
        if (!extractParameters(piece) && understood) {
            fault = piece.startPos;
            understood = false;
        }
    }
    return understood;
}

// Takes the first match alone, since a "<" inside a parameter value gives matches too. The name of
// a closing command keeps its slash, so "</if>" is looked up as "/if", apart from "if".
bool TextParser::extractCommandName(snippet_string_t& command) const {
    const Matches names = commandName_.findAll(command.text);
    if (names.empty() || names.front().size() <= COMMAND_NAME) {
        PRINT_ERROR(
            "Aus einem Kommando-String laesst sich der Kommandoname nicht ermitteln. "
            "Ausdruck zum Parsen: \"%s\", Kommando-String: \"%s\" - Kommando wird ignoriert",
            commandName_.text, command.text);
        return false;
    }
    command.commandInfo.commandName = names.front()[COMMAND_NAME];
    PRINT_DEBUG("Snippet-Kommando gefunden: \"%s\"", command.commandInfo.commandName);
    return true;
}

bool TextParser::extractParameters(snippet_string_t& command) const {
    bool understood = true;
    for (const Match& match : commandParameter_.findAll(command.text)) {
        if (match.size() <= PARAMETER_VALUE) {
            PRINT_ERROR(
                "Die Kommandoparametersyntax \"%s\" liefert keinen Parameter fuer \"%s\" zurueck, "
                "wenngleich das Muster passt. Fehlt eine Gruppe im regulaeren Ausdruck? "
                "- Kommando wird ignoriert, Parsen abgebrochen",
                commandParameter_.text, excerpt(match));
            understood = false;
            continue;
        }
        PRINT_DEBUG("Kommandoparameter gefunden: %s=\"%s\"", match[PARAMETER_NAME], match[PARAMETER_VALUE]);
        // A repeated parameter is listed each time, but its last value wins: <x a="1" a="2"> gives
        // the names a and a, and the value 2.
        const VEmOString& name = command.commandInfo.parameterNames.emplace_back(match[PARAMETER_NAME]);
        command.commandInfo.parameters[name] = match[PARAMETER_VALUE];
    }
    return understood;
}

}  // namespace vemo::print::output::assembled::interpreter
