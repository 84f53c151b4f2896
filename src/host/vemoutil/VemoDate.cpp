#include "host/vemoutil/VemoDate.h"

#include <utility>

#include "host/vemoutil/StringUtil.h"

VEmOString VemoDate::getFormatted(std::string_view format) const {
    using namespace vemo::util;

    const std::pair<std::string_view, int> twoDigitFields[] = {
        {"%d", day}, {"%m", month}, {"%H", hour}, {"%M", minute}, {"%S", second},
    };
    VEmOString text = replacePattern(format, "%Y", formatRight(int2String(year), 4, '0'));
    for (const auto& [field, value] : twoDigitFields) {
        text = replacePattern(text, field, formatRight(int2String(value), 2, '0'));
    }
    return text;
}
