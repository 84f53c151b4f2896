/*
 * Copies a text character by character, replacing what cannot be printed and, on request, reducing
 * runs of tabs and line breaks to at most one blank.
 */
#include "print/util/PrintableText.h"

namespace vemo::print::util {
namespace {

constexpr bool isTabOrBreak(char c) {
    return c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

VEmOString printableText(std::string_view text, TabsAndBreaks tabsAndBreaks) {
    VEmOString printable;
    printable.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (isUnprintable(c)) {
            printable.append(UNPRINTABLE_STAND_IN);
        } else if (!isTabOrBreak(c) || tabsAndBreaks == TabsAndBreaks::KEEP) {
            printable += c;
        } else {
            // The inner loop stops on the last character of the run, so that the outer ++at moves
            // just past it.
            const std::size_t run = at;
            while (at + 1 < text.size() && isTabOrBreak(text[at + 1])) {
                ++at;
            }
            // "12\r\n34" becomes "12 34". At either end of the text, or next to an existing blank,
            // the run vanishes. The bounds are tested first, which keeps both index accesses
            // inside the text.
            const bool partsWords = run > 0 && at + 1 < text.size() && text[run - 1] != ' ' && text[at + 1] != ' ';
            if (partsWords) {
                printable += ' ';
            }
        }
    }
    return printable;
}

}  // namespace vemo::print::util
