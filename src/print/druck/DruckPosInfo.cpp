#include "print/druck/DruckPosInfo.h"

#include <algorithm>
#include <limits>

#include "host/vemoutil/StringUtil.h"

namespace {

bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

/// Any other character than a digit leaves the number as it is.
std::int32_t withDigit(std::int32_t number, char c) {
    if (!vemo::util::isDigit(c)) {
        return number;
    }
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{number} * 10 + (c - '0'), Limits::min(), Limits::max()));
}

std::int32_t readFirstPage(std::string_view text) {
    std::int32_t page = 0;
    for (const char c : text) {
        if (c == '*') {
            page = 0;
        } else if (isOneOf(c, "lL")) {
            page = DruckPosInfoSeite::LETZTE;
        } else if (isOneOf(c, "vV")) {
            page = DruckPosInfoSeite::VORLETZTE;
        } else {
            page = withDigit(page, c);
        }
    }
    return page == 0 || page < DruckPosInfoSeite::VORLETZTE ? 1 : page;
}

/// 0 when the text names no page.
std::int32_t readLastPage(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" -"), text.size()));
    std::int32_t page = 0;
    for (const char c : text.substr(0, text.find('-'))) {
        if (isOneOf(c, "aA*lL")) {
            return DruckPosInfoSeite::LETZTE;
        }
        if (isOneOf(c, "vV")) {
            return DruckPosInfoSeite::VORLETZTE;
        }
        page = withDigit(page, c);
    }
    return page;
}

}  // namespace

DruckPosInfoSeite::DruckPosInfoSeite(std::string_view text) {
    const std::size_t end = text.find_first_of("-aA");
    if (end == std::string_view::npos) {
        von_ = bis_ = readFirstPage(text);
        return;
    }
    von_ = text[end] == '-' ? readFirstPage(text.substr(0, end)) : 1;
    const std::int32_t last = readLastPage(text.substr(end));
    bis_ = last == 0 ? LETZTE : last;
}
