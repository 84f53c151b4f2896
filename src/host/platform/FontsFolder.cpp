/*
 * Keeps one fonts folder for the whole process, which setFontsFolder swaps unchecked and
 * getFontsFolder examines anew at each call.
 */
#include "host/platform/FontsFolder.h"

#include <cerrno>
#include <utility>

#include <sys/stat.h>

#include "host/vemoutil/FileUtil.h"

namespace vemo::platform {
namespace {

// Built on first use, so it is ready even during static initialisation.
VEmOString& fontsFolder() {
    static VEmOString folder(DEFAULT_FONTS_FOLDER);
    return folder;
}

}  // namespace

VEmOString setFontsFolder(std::string_view folder) {
    return std::exchange(fontsFolder(), VEmOString(folder));
}

std::uint32_t getFontsFolder(VEmOString& folder) {
    const std::string path = util::toSystemPath(fontsFolder());
    struct stat status {};
    // stat follows links, so a link to a folder passes.
    if (::stat(path.c_str(), &status) != 0) {
        return static_cast<std::uint32_t>(errno);
    }
    if (!S_ISDIR(status.st_mode)) {
        return ENOTDIR;
    }
    folder = fontsFolder();
    return 0;
}

}  // namespace vemo::platform
