#include "host/vemoutil/FileUtil.h"

namespace vemo::util::inline file {

VEmOString getOnlyFilenameOfFullFilename(std::string_view path) {
    return VEmOString(path.substr(path.find_last_of("/\\") + 1));
}

}  // namespace vemo::util::inline file
