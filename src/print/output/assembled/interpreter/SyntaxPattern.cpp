/*
 * Finds the matches of the fragment syntax, either with a regular expression or with hand-written
 * scanners that go through the text from left to right. A scanner returns for each match the whole
 * match first and then its groups, in the order by which TextParser indexes them. The groups are
 * views into the scanned text, which must outlive them.
 */
#include "print/output/assembled/interpreter/SyntaxPattern.h"

#include <algorithm>

namespace vemo::print::output::assembled::interpreter {

namespace {

constexpr auto NPOS = std::string_view::npos;

std::string_view between(std::string_view text, std::size_t begin, std::size_t end) {
    return text.substr(begin, end - begin);
}

/// The first `character` behind `position`; NPOS if there is none, or no such position.
std::size_t findAfter(std::string_view text, std::size_t position, char character) {
    return position == NPOS ? NPOS : text.find(character, position + 1);
}

}  // namespace

// The regex is built once and kept inside the function object, not built again for each text.
SyntaxPattern::SyntaxPattern(std::string_view pattern)
    : text(pattern), findAll([regex = util::Regex(pattern)](std::string_view in) { return regex.findAll(in); }) {}

// For "x@@@</if>@@@" the groups behind the whole match are "</if>", "/", "if" and an empty
// trailing slash.
Matches scanCommands(std::string_view text) {
    constexpr std::string_view startMarker = "@@@<";
    constexpr std::string_view endMarker = ">@@@";

    Matches matches;
    for (std::size_t at = 0; (at = text.find(startMarker, at)) != NPOS;) {
        const std::size_t inside = at + startMarker.size();
        // A backslash in front makes the marker plain text; the search goes on behind it.
        if (at > 0 && text[at - 1] == '\\') {
            at = inside;
            continue;
        }
        // Without an end marker behind this start, a later start has none either, so the search
        // can stop.
        const std::size_t closing = text.find(endMarker, inside);
        if (closing == NPOS) {
            break;
        }
        const std::size_t body = text[inside] == '/' ? inside + 1 : inside;
        // The test against body keeps a single slash from counting twice: in "@@@</>@@@" it is the
        // leading one, and the trailing group stays empty.
        const std::size_t bodyEnd = closing > body && text[closing - 1] == '/' ? closing - 1 : closing;
        const std::size_t end = closing + endMarker.size();
        matches.push_back({between(text, at, end), between(text, inside - 1, closing + 1), between(text, inside, body),
                           between(text, body, bodyEnd), between(text, bodyEnd, closing)});
        at = end;
    }
    return matches;
}

Matches scanCommandNames(std::string_view command) {
    Matches matches;
    for (std::size_t at = 0; (at = command.find('<', at)) != NPOS;) {
        // For "</if>" group 1 is "/if", with the slash, and group 3 is "if". A name that nothing
        // ends reaches to the end of the command.
        const std::size_t name = command.substr(at).starts_with("</") ? at + 2 : at + 1;
        const std::size_t end = std::min(command.find_first_of(" />", name), command.size());
        matches.push_back({between(command, at, end), between(command, at + 1, end), between(command, at + 1, name),
                           between(command, name, end)});
        at = end;
    }
    return matches;
}

// A match runs from a blank to the closing quote: in <x a="1" b="2"> the first is a="1" with its
// blank, with name a and value 1. The name is all that lies before the equals sign, inner blanks
// included. A blank with no parameter behind it gives a match of one character with empty name and
// value.
Matches scanParameters(std::string_view command) {
    Matches matches;
    bool exhausted = false;  // where no parameter follows a blank, none follows a later one
    for (std::size_t at = 0; (at = command.find(' ', at)) != NPOS;) {
        const std::size_t equals = exhausted ? NPOS : findAfter(command, at, '=');
        const std::size_t opening = findAfter(command, equals, '"');
        const std::size_t closing = findAfter(command, opening, '"');
        exhausted = closing == NPOS;
        const std::string_view whole = between(command, at, (exhausted ? at : closing) + 1);
        if (exhausted) {
            matches.push_back({whole, whole, {}, {}, {}});
        } else {
            matches.push_back({whole, whole, whole.substr(1), between(command, at + 1, equals),
                               between(command, opening + 1, closing)});
        }
        at += whole.size();
    }
    return matches;
}

}  // namespace vemo::print::output::assembled::interpreter
