// Paths and files. "/" and "\" both separate the components of a path.
#pragma once

#include "host/vemoutil/VEmOString.h"

namespace vemo::util::inline file {

/// The last component of the path.
VEmOString getOnlyFilenameOfFullFilename(std::string_view path);

}  // namespace vemo::util::inline file
