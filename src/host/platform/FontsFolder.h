// Where the installed TrueType fonts are.
#pragma once

#include <cstdint>

#include "host/vemoutil/VEmOString.h"

namespace vemo::platform {

inline constexpr std::string_view DEFAULT_FONTS_FOLDER = "/usr/share/fonts/truetype/msttcorefonts";

/// For the embedding program. Returns the folder that was set before.
VEmOString setFontsFolder(std::string_view folder);

/// 0 and the folder as it was set; or, when it is not there, the system's error code, with `folder` unchanged.
std::uint32_t getFontsFolder(VEmOString& folder);

}  // namespace vemo::platform
