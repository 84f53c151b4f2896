/*
 * Copies a text into a new one in a single pass from left to right and puts values in place of the
 * references. Markers are looked for in searchable(), while names and output come from the text
 * itself; both have the same length, so a position in one holds in the other. The public overloads
 * deal with empty input and empty markers first and hand over the result only when the pass has
 * succeeded.
 */
#include "print/util/StringFormat.h"

#include "print/util/PrintException.h"
#include "print/util/StringFormatMap.h"

namespace {

// Variables that refer to each other multiply at every level of the output tree, until they fill the memory.
constexpr std::size_t MAX_INSERTED_REFERENCES = 1000;
constexpr std::size_t MAX_SUBSTITUTED_SIZE = std::size_t{1024} * 1024;

std::size_t countOf(std::string_view marker, std::string_view text) {
    std::size_t count = 0;
    for (auto at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace

void StringFormat::setVariableDeclarationFormat(std::string_view start, std::string_view end) {
    start_ = start;
    end_ = end;
}

bool StringFormat::substitute(const VariableText& in, VariableText& out, const StringFormatMap* lookup,
                              Escapes escapes) const {
    PRINT_TRACE("StringFormat::substitute");
    // Tested before the markers, so an empty text succeeds even when a marker is empty.
    if (in.empty()) {
        PRINT_TRACE_OMIT_END();
        return true;
    }
    if (start_.empty() || end_.empty()) {
        out = {};
        PRINT_THROW(IllegalArgumentException, "Variablenanfangsmarkierung (%s) bzw. Endemarkierung (%s) leer.", start_,
                    end_);
    }
    // Built apart from `out`, so that `in` and `out` may be the same object and `out` keeps its
    // text when the values grow too large.
    VariableText substituted;
    const bool resolved = replaceReferences(in, substituted, lookup, escapes);
    out = std::move(substituted);
    return resolved;
}

bool StringFormat::substitute(const VariableText& in, VEmOString& out, const StringFormatMap* lookup) const {
    VariableText substituted;
    const bool resolved = substitute(in, substituted, lookup);
    // For an empty `in` the local text is empty too, and copying it would wipe `out`.
    if (!in.empty()) {
        out = substituted.str();
    }
    return resolved;
}

bool StringFormat::replaceReferences(const VariableText& in, VariableText& out, const StringFormatMap* lookup,
                                     Escapes escapes) const {
    constexpr auto none = std::string_view::npos;
    const std::string_view text = in.searchable();
    bool resolved = true;
    std::size_t copied = 0;  // everything before this position is in `out`
    std::size_t openAt = none;
    std::size_t insertedReferences = 0;

    for (std::size_t at = text.find(start_); at < text.size();) {
        const std::string_view rest = text.substr(at);
        // The first test on the position keeps text[at - 1] inside the text and off characters
        // that have already been copied.
        const bool escaped = rest.starts_with(start_) && at > copied && text[at - 1] == '\\';
        if (escaped && escapes == Escapes::KEEP) {
            openAt = none;
            ++at;
        } else if (escaped) {
            // The marker stays, and no later substitution, at any level below, takes it for one again.
            out.append(in, copied, at - 1 - copied).append(escapedText(in.str().substr(at, 1)));
            // In "a\${b}" the marker is at 2: "a" and an escaped "$" are written, and the scan
            // goes on at 3 with "{b}", which opens nothing.
            copied = ++at;
            openAt = none;
        } else if (rest.starts_with(start_)) {
            // A later start marker replaces an open one: "${a${b}" asks for "b" only and keeps
            // "${a" as written.
            openAt = at;
            resolved = false;
            at += start_.size();
        } else if (openAt != none && rest.starts_with(end_)) {
            const std::size_t nameAt = openAt + start_.size();
            // Taken from the real text, because literal marker characters in the name are blanks
            // in the searchable one.
            const std::string_view name = std::string_view(in.str()).substr(nameAt, at - nameAt);
            at += end_.size();
            resolved = name.empty();
            if (!name.empty()) {
                PRINT_DEBUG("Variablensubstitution fuer Variable=%s", name);
                VariableText value;
                resolved = lookup && lookup->getStringEntryFor(name, value);
                if (resolved) {
                    out.append(in, copied, openAt - copied).append(value);
                    // Moves on only after a replacement; a reference that stays is copied along
                    // with the text behind it.
                    copied = at;
                    // Markers in literal values are blanked out and do not count towards the
                    // limit.
                    insertedReferences += countOf(start_, value.searchable());
                }
                if (insertedReferences > MAX_INSERTED_REFERENCES || out.str().size() > MAX_SUBSTITUTED_SIZE) {
                    PRINT_THROW(IllegalStateException,
                                "Der Text wird beim Einsetzen von >%s< zu gross - verweisen Variablen aufeinander?",
                                name);
                }
            }
            openAt = none;
        } else {
            ++at;
        }
    }
    out.append(in, copied);
    return resolved;
}
