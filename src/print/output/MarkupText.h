// What a document in XML or HTML cannot hold, and what the channels write in its place.
#pragma once

#include <string_view>

#include "host/vemoutil/VEmOString.h"

namespace vemo::print::output {

/// A control character other than tab, line feed and carriage return: XML cannot hold one, and HTML takes it for an
/// error.
constexpr bool isForbiddenInMarkup(char c) {
    return static_cast<unsigned char>(c) < ' ' && c != '\t' && c != '\n' && c != '\r';
}

/// Stands for such a character, so that a reader still sees that something was there.
inline constexpr std::string_view FORBIDDEN_IN_MARKUP_STAND_IN = "?";

/// The text with the stand-in for every character that markup cannot hold.
VEmOString withoutForbiddenCharacters(std::string_view text);

}  // namespace vemo::print::output
