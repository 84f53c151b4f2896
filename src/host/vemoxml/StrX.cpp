/*
 * Narrows the text unit by unit; skipping each low surrogate turns a pair into one "?" instead of
 * two.
 */
#include "host/vemoxml/StrX.h"

#include "host/vemoutil/Latin9.h"

VEmOString StrX::toLatin9() const {
    VEmOString latin9;
    latin9.reserve(text_.size());
    for (const char16_t unit : text_) {
        const bool endsSurrogatePair = unit >= 0xDC00 && unit <= 0xDFFF;
        if (!endsSurrogatePair) {
            latin9 += vemo::util::unicodeToLatin9(unit).value_or('?');
        }
    }
    return latin9;
}
