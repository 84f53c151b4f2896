#include "host/vemoutil/Latin9.h"

#include <algorithm>

namespace vemo::util {

char32_t latin9ToUnicode(char byte) {
    for (const auto& [extraByte, codePoint] : detail::LATIN9_EXTRAS) {
        if (byte == extraByte) {
            return codePoint;
        }
    }
    return static_cast<unsigned char>(byte);
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        if (detail::takeUtf8(text) == detail::REPLACEMENT_CHARACTER) {
            return false;
        }
    }
    return true;
}

bool looksLikeUtf8(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) && isUtf8(text);
}

bool holdsControlCharacters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte <= 0x9F;
    });
}

VEmOString utf8ToLatin9(std::string_view utf8) {
    VEmOString latin9;
    latin9.reserve(utf8.size());
    while (!utf8.empty()) {
        latin9 += unicodeToLatin9(detail::takeUtf8(utf8)).value_or('?');
    }
    return latin9;
}

std::string latin9ToUtf8(std::string_view latin9) {
    std::string utf8;
    utf8.reserve(latin9.size());
    for (const char byte : latin9) {
        if (static_cast<unsigned char>(byte) < 0x80) {
            utf8 += byte;
            continue;
        }
        const char32_t codePoint = latin9ToUnicode(byte);
        if (codePoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | codePoint >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | codePoint >> 12);
            utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

}  // namespace vemo::util
