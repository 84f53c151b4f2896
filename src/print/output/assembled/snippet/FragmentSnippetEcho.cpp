/*
 * Prints a message as HTML text. The message passes through four stages whose order matters:
 * variables are replaced, markup characters are escaped, abbreviations are applied if the service
 * exists, and umlauts are escaped last.
 */
#include "print/output/assembled/snippet/FragmentSnippetEcho.h"

#include <array>
#include <initializer_list>

#include "host/vemoutil/Latin9.h"
#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"
#include "print/util/AbbreviationService.h"

namespace vemo::print::output::assembled::snippet {

namespace {

/// For each byte its replacement, or null.
using EscapeTable = std::array<const char*, 256>;

// Only the first byte of each key counts, so a key must be a single-byte character. Bytes that are
// not listed stay null.
constexpr EscapeTable makeTable(std::initializer_list<std::pair<const char*, const char*>> replacements) {
    EscapeTable table{};
    for (const auto& [character, entity] : replacements) {
        table[static_cast<unsigned char>(*character)] = entity;
    }
    return table;
}

constexpr EscapeTable MARKUP_ENTITIES =
    makeTable({{"\"", "&quot;"}, {"&", "&amp;"}, {"'", "&#39;"}, {"<", "&lt;"}, {">", "&gt;"}});

// Has no entry for "&", so entities written in the first pass are not escaped twice.
constexpr EscapeTable UMLAUT_ENTITIES = makeTable({
    {"Ä"_latin9, "&Auml;"},
    {"Ö"_latin9, "&Ouml;"},
    {"Ü"_latin9, "&Uuml;"},
    {"ß"_latin9, "&szlig;"},
    {"ä"_latin9, "&auml;"},
    {"ö"_latin9, "&ouml;"},
    {"ü"_latin9, "&uuml;"},
});

VEmOString escape(std::string_view text, const EscapeTable& table) {
    VEmOString escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // The cast keeps the index in range where char is signed: "ä" is 228 in Latin-9 but would
        // be -28.
        if (const char* entity = table[static_cast<unsigned char>(character)]) {
            escaped += entity;
        } else {
            escaped += character;
        }
    }
    return escaped;
}

}  // namespace

bool FragmentSnippetEcho::execute(Runtime& runtime, const Step& step) const {
    VEmOString text = escape(drawnParameter(PARAMETER_MESSAGE, runtime, step), MARKUP_ENTITIES);

    // Between the two tables: an abbreviation may hold markup, and a phrase is looked up with its umlauts.
    const auto& services = runtime.getServiceManager();
    BaseIntrusivePtr<util::AbbreviationService> abbreviations;
    // The service sees escaped text, so a phrase with "&" arrives with "&amp;".
    if (services && services->getService(util::AbbreviationService::SERVICE_NAME, abbreviations)) {
        text = abbreviations->replace(text);
    }

    replaceByText(runtime, step, escape(text, UMLAUT_ENTITIES));
    return true;
}

}  // namespace vemo::print::output::assembled::snippet
