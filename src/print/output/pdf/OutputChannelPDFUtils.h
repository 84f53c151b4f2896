// The words that page descriptions use for line styles, colours, comparisons and alignments.
#pragma once

#include <cstdint>
#include <string_view>

/// Exact lookup in one table for all groups of words. False, with `value` unchanged, for an unknown word.
bool OutputChannelPDFUtils_getKeywordValue(std::string_view keyword, std::int32_t& value);

template <class Enum>
bool OutputChannelPDFUtils_getKeywordValue(std::string_view keyword, Enum& value) {
    std::int32_t number = 0;
    if (!OutputChannelPDFUtils_getKeywordValue(keyword, number)) {
        return false;
    }
    value = static_cast<Enum>(number);
    return true;
}
