// Text and number helpers for Latin-9 text. None of them depends on the locale.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/vemoutil/VEmOString.h"

namespace vemo::util {
inline namespace string {

inline constexpr std::string_view WHITESPACE = " \t\r\n";

/// Umlauts and accented letters are mapped too; "ß" stays.
VEmOString toupper(std::string_view text);
VEmOString tolower(std::string_view text);

VEmOString trim(std::string_view text, std::string_view characters = WHITESPACE);
VEmOString trimLeft(std::string_view text, std::string_view characters = WHITESPACE);
VEmOString trimRight(std::string_view text, std::string_view characters = WHITESPACE);

/// "007" gives "7" and "000" gives "0": a zero goes only if a digit follows it.
VEmOString trimLeadingZero(std::string_view text);

/// The first or last `count` characters; all of a shorter text.
VEmOString left(std::string_view text, std::size_t count);
VEmOString right(std::string_view text, std::size_t count);
VEmOString reverse(std::string_view text);

/// Fills on the left up to `width`; a longer text is not cut.
VEmOString formatRight(std::string_view text, std::size_t width, char fill);

/// Replaces every occurrence, from left to right. An empty pattern occurs nowhere.
VEmOString replacePattern(std::string_view text, std::string_view pattern, std::string_view replacement);

/// What find() answers when there is no occurrence. This is not std::string::npos.
inline constexpr std::uint32_t NOT_FOUND = 0xFFFFFFFF;

/// The position at which the first `length` characters of `part` first occur in `text`.
std::uint32_t find(std::string_view text, std::string_view part, std::size_t length);

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// An optional sign and at least one digit, however many, and nothing else.
bool isNumeric(std::string_view text);

/// The decimal number at the start of the text, after any blanks; 0 if there is none. Saturates at the type's limits.
std::int32_t string2Int(std::string_view text);
std::int64_t string2Long(std::string_view text);

/// An optional sign and digits with at most one decimal point, and nothing else: "2", "-0.5", ".5", "5.".
bool isFloat(std::string_view text);

/// The number with a decimal point at the start of the text, after any blanks; 0 if there is none that a float holds.
float string2Float(std::string_view text);

/// "true", "ja", "yes" and "1", in any case, are true; all else is false.
bool string2Bool(std::string_view text);

/// "true" or "false".
VEmOString bool2String(bool value);
VEmOString int2String(std::int32_t number);
VEmOString long2String(std::int64_t number);

}  // namespace string
}  // namespace vemo::util
