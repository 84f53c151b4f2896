// printf-style formatting without varargs. Every argument is written according to its own type, and a format whose
// placeholders do not match the number of arguments does not compile.
//
// Placeholders: %s, %d, %u, %X and %f, with an optional width ("%5s", "%04X"); "%%" is a percent sign.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "host/vemoutil/VEmOString.h"

namespace vemo::util {

template <class T>
concept WholeNumber = std::integral<T> || std::is_enum_v<T>;

/// One argument: a text, a character, a number or an enumerator. It refers to a text and does not copy it.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : text_(text) {}
    FormatArgument(const VEmOString& text) : text_(text) {}
    FormatArgument(const char* text) : text_(text ? text : "(null)") {}
    FormatArgument(const char& character) : text_(&character, 1) {}
    FormatArgument(double number) : kind_(Kind::REAL), real_(number) {}

    template <WholeNumber T>
    FormatArgument(T number)
        : kind_(std::is_unsigned_v<T> ? Kind::UNSIGNED : Kind::SIGNED), integer_(static_cast<std::int64_t>(number)) {}

    VEmOString toString(char conversion) const;

private:
    enum class Kind { TEXT, SIGNED, UNSIGNED, REAL };

    Kind kind_ = Kind::TEXT;
    std::string_view text_;
    std::int64_t integer_ = 0;
    double real_ = 0;
};

/// A constant format that has been checked to hold `Count` placeholders, each of them one that is understood.
template <std::size_t Count>
struct CheckedFormat {
    const char* text;

    consteval CheckedFormat(const char* format) : text(format) {
        std::size_t placeholders = 0;
        for (const char* c = format; *c != '\0'; ++c) {
            if (*c != '%') {
                continue;
            }
            if (*++c == '%') {
                continue;
            }
            while (*c >= '0' && *c <= '9') {
                ++c;
            }
            if (*c != 's' && *c != 'd' && *c != 'u' && *c != 'X' && *c != 'f') {
                throw "a placeholder other than %s, %d, %u, %X and %f, with a width at most";
            }
            ++placeholders;
        }
        if (placeholders != Count) {
            throw "the number of placeholders differs from the number of arguments";
        }
    }
};

VEmOString formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class... Args>
VEmOString formatString(CheckedFormat<sizeof...(Args)> format, const Args&... args) {
    return formatArguments(format.text, {args...});
}

/// Like formatString, cut to at most `bound` characters.
template <class... Args>
VEmOString getFormattedString(std::size_t bound, CheckedFormat<sizeof...(Args)> format, const Args&... args) {
    return formatArguments(format.text, {args...}).substr(0, bound);
}

}  // namespace vemo::util
