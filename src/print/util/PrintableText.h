// What no document can hold, and what the channels print in its place. The XML dump, HTML and the PDF all follow it.
#pragma once

#include <string_view>

#include "host/vemoutil/VEmOString.h"

namespace vemo::print::util {

/// A control character other than tab, line feed and carriage return: below the blank, or from 0x80 to 0x9F, where
/// Latin-9 has no character either. XML cannot hold the former and HTML takes both for errors; a font has no glyph for
/// them, and a bookmark title, which is Unicode, would make the latter a NUL.
constexpr bool isUnprintable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < ' ' && c != '\t' && c != '\n' && c != '\r') || (byte >= 0x80 && byte <= 0x9F);
}

/// Stands for such a character, so that a reader still sees that something was there.
inline constexpr std::string_view UNPRINTABLE_STAND_IN = "?";

/// What becomes of tab, line feed and carriage return. Markup holds them as they are. A line of a PDF has no room for
/// them, so that "12\n34" would read as one number: a run of them that alone parts two words is one blank there, and
/// any other is left out.
enum class TabsAndBreaks { KEEP, AS_BLANK };

/// The text with the stand-in for every unprintable character, and tabs and line breaks as `tabsAndBreaks` says.
VEmOString printableText(std::string_view text, TabsAndBreaks tabsAndBreaks);

}  // namespace vemo::print::util
