#include "host/vemoutil/FormattedString.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "host/vemoutil/StringUtil.h"

namespace vemo::util {
namespace {

template <class... Args>
VEmOString toChars(Args... args) {
    std::array<char, 320> digits;  // the largest double has 309 digits
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), args...).ptr};
}

/// As printf pads: zeros go between the sign and the digits.
VEmOString padded(std::string_view value, std::size_t width, bool withZeros) {
    if (!withZeros) {
        return formatRight(value, width, ' ');
    }
    const std::size_t signs = value.starts_with('-') ? 1 : 0;
    return VEmOString(value.substr(0, signs)) + formatRight(value.substr(signs), width - std::min(width, signs), '0');
}

}  // namespace

VEmOString FormatArgument::toString(char conversion) const {
    if (kind_ == Kind::TEXT) {
        return VEmOString(text_);
    }
    if (kind_ == Kind::REAL) {
        return toChars(real_, std::chars_format::fixed, 6);
    }
    const auto asUnsigned = static_cast<std::uint64_t>(integer_);
    if (conversion == 'X') {
        return toupper(toChars(asUnsigned, 16));
    }
    return kind_ == Kind::SIGNED ? toChars(integer_) : toChars(asUnsigned);
}

VEmOString formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    VEmOString text;
    const FormatArgument* argument = arguments.begin();
    for (auto percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        const auto conversion = format.find_first_not_of("0123456789", percent + 1);
        if (conversion == std::string_view::npos) {
            break;
        }
        text += format.substr(0, percent);
        if (format[conversion] == '%') {
            text += '%';
        } else if (argument != arguments.end()) {
            const std::string_view width = format.substr(percent + 1, conversion - percent - 1);
            text += padded((argument++)->toString(format[conversion]), string2Int(width), width.starts_with('0'));
        }
        format.remove_prefix(conversion + 1);
    }
    return text += format;
}

}  // namespace vemo::util
