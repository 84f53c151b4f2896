// Conversions between Latin-9, in which the system holds all text, and Unicode.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "host/vemoutil/VEmOString.h"

namespace vemo::util {

namespace detail {

/// The eight places where Latin-9 differs from the first 256 code points of Unicode.
inline constexpr std::pair<char, char32_t> LATIN9_EXTRAS[] = {
    {'\xA4', U'€'}, {'\xA6', U'Š'}, {'\xA8', U'š'}, {'\xB4', U'Ž'},
    {'\xB8', U'ž'}, {'\xBC', U'Œ'}, {'\xBD', U'œ'}, {'\xBE', U'Ÿ'},
};

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Takes one character off the front of a non-empty text. A malformed sequence is one replacement character.
constexpr char32_t takeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return REPLACEMENT_CHARACTER;
    }
    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t codePoint = lead & (0x3FU >> trailing);
    for (int i = 0; i < trailing; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT_CHARACTER;
        }
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A character written with more bytes than it needs, such as "<" in four, is malformed too.
    const char32_t least = trailing == 1 ? 0x80 : trailing == 2 ? 0x800 : 0x10000;
    const bool overlong = codePoint < least;
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return overlong || surrogate || codePoint > 0x10FFFF ? REPLACEMENT_CHARACTER : codePoint;
}

}  // namespace detail

/// Nothing for a character that Latin-9 lacks.
constexpr std::optional<char> unicodeToLatin9(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    for (const auto& [byte, extra] : detail::LATIN9_EXTRAS) {
        if (codePoint == extra) {
            return byte;
        }
        if (codePoint == static_cast<unsigned char>(byte)) {
            return std::nullopt;
        }
    }
    return codePoint <= 0xFF ? std::optional(static_cast<char>(codePoint)) : std::nullopt;
}

char32_t latin9ToUnicode(char byte);

/// False as good as always for Latin-9 text that is not plain ASCII.
bool isUtf8(std::string_view text);

/// Text that is not plain ASCII but reads as UTF-8: written as UTF-8, each of its umlauts would print as two letters
/// when read as Latin-9.
bool looksLikeUtf8(std::string_view text);

/// Whether it holds a byte from 0x80 to 0x9F: control characters in Latin-9, printed as "?", where Windows-1252 has its
/// typographic quotation marks and the euro sign.
bool holdsControlCharacters(std::string_view text);

/// A character that Latin-9 lacks, and a malformed sequence, become "?".
VEmOString utf8ToLatin9(std::string_view utf8);
std::string latin9ToUtf8(std::string_view latin9);

namespace detail {

template <std::size_t Size>
struct Latin9Literal {
    char bytes[Size]{};

    consteval Latin9Literal(const char (&utf8)[Size]) {
        std::string_view rest(utf8, Size - 1);
        for (char* out = bytes; !rest.empty(); ++out) {
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a character that Latin-9 lacks must not compile
            *out = unicodeToLatin9(takeUtf8(rest)).value();
        }
    }
};

}  // namespace detail
}  // namespace vemo::util

/// "Erläuterung"_latin9 is an ordinary string literal whose bytes are Latin-9.
template <vemo::util::detail::Latin9Literal literal>
constexpr const char* operator""_latin9() {
    return literal.bytes;
}
