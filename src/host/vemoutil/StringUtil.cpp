#include "host/vemoutil/StringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/vemoutil/Latin9.h"

namespace vemo::util {
inline namespace string {
namespace {

constexpr std::string_view UPPER_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŠŽŒŸ"_latin9;
constexpr std::string_view LOWER_LETTERS = "abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþšžœÿ"_latin9;

using CaseTable = std::array<char, 256>;

constexpr CaseTable makeCaseTable(std::string_view from, std::string_view to) {
    CaseTable table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = static_cast<char>(byte);
    }
    for (std::size_t letter = 0; letter < from.size(); ++letter) {
        table[static_cast<unsigned char>(from[letter])] = to[letter];
    }
    return table;
}

VEmOString mapCase(std::string_view text, const CaseTable& table) {
    VEmOString mapped(text);
    for (char& c : mapped) {
        c = table[static_cast<unsigned char>(c)];
    }
    return mapped;
}

std::string_view withoutLeading(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view withoutSign(std::string_view text) {
    return text.starts_with('+') || text.starts_with('-') ? text.substr(1) : text;
}

/// Drops what may precede a number and std::from_chars refuses.
std::string_view startOfNumber(std::string_view text) {
    text = withoutLeading(text, WHITESPACE);
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class Number>
Number parseSaturating(std::string_view text) {
    text = startOfNumber(text);
    Number number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
    }
    return number;
}

}  // namespace

VEmOString toupper(std::string_view text) {
    static constexpr CaseTable table = makeCaseTable(LOWER_LETTERS, UPPER_LETTERS);
    return mapCase(text, table);
}

VEmOString tolower(std::string_view text) {
    static constexpr CaseTable table = makeCaseTable(UPPER_LETTERS, LOWER_LETTERS);
    return mapCase(text, table);
}

VEmOString trim(std::string_view text, std::string_view characters) {
    return trimRight(withoutLeading(text, characters), characters);
}

VEmOString trimLeft(std::string_view text, std::string_view characters) {
    return VEmOString(withoutLeading(text, characters));
}

VEmOString trimRight(std::string_view text, std::string_view characters) {
    return VEmOString(withoutTrailing(text, characters));
}

VEmOString trimLeadingZero(std::string_view text) {
    while (text.size() > 1 && text[0] == '0' && isDigit(text[1])) {
        text.remove_prefix(1);
    }
    return VEmOString(text);
}

VEmOString left(std::string_view text, std::size_t count) {
    return VEmOString(text.substr(0, count));
}

VEmOString right(std::string_view text, std::size_t count) {
    return VEmOString(text.substr(text.size() - std::min(count, text.size())));
}

VEmOString reverse(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

VEmOString formatRight(std::string_view text, std::size_t width, char fill) {
    return VEmOString(width - std::min(width, text.size()), fill).append(text);
}

VEmOString replacePattern(std::string_view text, std::string_view pattern, std::string_view replacement) {
    VEmOString replaced;
    if (!pattern.empty()) {
        for (auto at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern)) {
            replaced.append(text.substr(0, at)).append(replacement);
            text.remove_prefix(at + pattern.size());
        }
    }
    replaced += text;
    return replaced;
}

std::uint32_t find(std::string_view text, std::string_view part, std::size_t length) {
    const auto at = text.find(part.substr(0, length));
    return at == std::string_view::npos ? NOT_FOUND : static_cast<std::uint32_t>(at);
}

bool isNumeric(std::string_view text) {
    const std::string_view digits = withoutSign(text);
    return !digits.empty() && std::ranges::all_of(digits, isDigit);
}

std::int32_t string2Int(std::string_view text) {
    return parseSaturating<std::int32_t>(text);
}

std::int64_t string2Long(std::string_view text) {
    return parseSaturating<std::int64_t>(text);
}

bool isFloat(std::string_view text) {
    const std::string_view number = withoutSign(text);
    const auto digits = std::ranges::count_if(number, isDigit);
    const auto points = std::ranges::count(number, '.');
    return digits > 0 && points <= 1 && digits + points == std::ssize(number);
}

float string2Float(std::string_view text) {
    text = startOfNumber(text);
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    return std::isfinite(number) ? number : 0;
}

bool string2Bool(std::string_view text) {
    const VEmOString word = tolower(text);
    return word == "true" || word == "ja" || word == "yes" || word == "1";
}

VEmOString bool2String(bool value) {
    return value ? "true" : "false";
}

VEmOString int2String(std::int32_t number) {
    return std::to_string(number);
}

VEmOString long2String(std::int64_t number) {
    return std::to_string(number);
}

}  // namespace string
}  // namespace vemo::util
