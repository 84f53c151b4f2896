/*
 * Splits texts at separators and converts between value types and their letters. Typed names build
 * on both: one direction appends the letter in brackets, the other splits at the opening bracket
 * and looks the letter up. Both lookups walk the same table, so the two directions stay
 * consistent.
 */
#include "print/util/PrintUtil.h"

#include <algorithm>
#include <utility>

#include "print/util/Log.h"

namespace {

// A type added here is known to both conversions. Letters must be unique, as the first match wins.
constexpr std::pair<vemo_print_basic_type_id_t, char> TYPE_LETTERS[] = {
    {BASIC_TYPE_STRING, 'S'},
    {BASIC_TYPE_INTEGER, 'I'},
    {BASIC_TYPE_UNSIGNED, 'U'},
};

// "a;;b" split at ";" gives "a", then a piece of length 0 that is skipped, then "b". Inserting at
// the end suits both containers: a vector keeps order and duplicates, a set sorts and drops
// repeats.
template <class Pieces>
void addNonEmptyPieces(std::string_view text, std::string_view separators, Pieces& pieces) {
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of(separators), text.size());
        if (length > 0) {
            pieces.insert(pieces.end(), VEmOString(text.substr(0, length)));
        }
        // Skips the piece and its separator. The last piece has no separator after it, so the
        // count is capped at what is left.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

}  // namespace

void PrintUtil_splitString(std::string_view text, std::string_view separators, std::vector<VEmOString>& pieces) {
    addNonEmptyPieces(text, separators, pieces);
}

void PrintUtil_splitString(std::string_view text, std::string_view separators, std::set<VEmOString>& pieces) {
    addNonEmptyPieces(text, separators, pieces);
}

void PrintUtil_splitStringX(std::string_view text, std::string_view separator, std::vector<VEmOString>& pieces) {
    if (separator.size() == 1) {
        pieces.clear();
        if (text.empty()) {
            return;
        }
    }
    // An empty separator would be found at position 0 again and again without shortening the text,
    // so the loop would never end. The whole text becomes one piece instead.
    if (!separator.empty()) {
        for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
            pieces.emplace_back(text.substr(0, at));
            text.remove_prefix(at + separator.size());
        }
    }
    // What follows the last separator is a piece even when empty: "a;" gives "a" and "".
    pieces.emplace_back(text);
}

VEmOString PrintUtil_basicTypeId2String(vemo_print_basic_type_id_t type) {
    for (const auto& [knownType, letter] : TYPE_LETTERS) {
        if (type == knownType) {
            return {letter};
        }
    }
    PRINT_FATAL("Ungueltiger Variablentyp \"%d\".", type);
    return "?";
}

vemo_print_basic_type_id_t PrintUtil_string2BasicTypeId(std::string_view text) {
    for (const auto& [type, letter] : TYPE_LETTERS) {
        if (text.starts_with(letter)) {
            return type;
        }
    }
    PRINT_FATAL("Ungueltiger Variablentyp \"%s\".", text);
    return BASIC_TYPE_NONE;
}

VEmOString PrintUtil_buildTypedName(std::string_view name, vemo_print_basic_type_id_t type, std::string_view opening,
                                    std::string_view closing) {
    return VEmOString(name).append(opening).append(PrintUtil_basicTypeId2String(type)).append(closing);
}

bool PrintUtil_extractRedaVerarType(std::string_view text, VEmOString& name, vemo_print_basic_type_id_t& type,
                                    std::string_view opening, std::string_view /*closing*/) {
    PRINT_TRACE("PrintUtil_extractRedaVerarType");
    PRINT_TRACE_OMIT_END();
    std::vector<VEmOString> pieces;
    // "mzi{U}" falls into "mzi" and "U}". The closing bracket may stay, because the letter lookup
    // reads the first character only.
    PrintUtil_splitString(text, opening, pieces);
    if (pieces.size() < 2) {
        name = text;
        type = BASIC_TYPE_STRING;
    } else {
        name = pieces[0];
        type = PrintUtil_string2BasicTypeId(pieces[1]);
    }
    return true;
}
