/*
 * Redirects the fonts folder to a temporary one and fills it with symbolic links; the base class
 * creates that folder before path() is used and deletes it only after the destructor body has put
 * the previous one back.
 */
#include "support/TrueTypeFonts.h"

#include <filesystem>
#include <string>

#include "host/platform/FontsFolder.h"
#include "print/druck/haru/HaruSettings.h"

TrueTypeFonts::TrueTypeFonts() : previousFolder_(vemo::platform::setFontsFolder(path())) {}

TrueTypeFonts::~TrueTypeFonts() {
    HARU_USE_TRUETYPE_FONTS = false;
    HARU_EMBED_TRUETYPE_FONTS = true;
    vemo::platform::setFontsFolder(previousFolder_);
}

void TrueTypeFonts::install(std::string_view name, std::string_view liberation) const {
    std::filesystem::create_symlink(
        "/usr/share/fonts/truetype/liberation/Liberation" + std::string(liberation) + ".ttf", path(name));
}

void TrueTypeFonts::installAll() const {
    for (const auto& [name, family] : {std::pair{"cour", "Mono"}, {"arial", "Sans"}, {"times", "Serif"}}) {
        for (const auto& [suffix, face] :
             {std::pair{"", "Regular"}, {"bd", "Bold"}, {"i", "Italic"}, {"bi", "BoldItalic"}}) {
            // For example, "arial" with "bd" links arialbd.ttf to LiberationSans-Bold.ttf; three
            // families by four faces give twelve links.
            install(std::string(name) + suffix + ".ttf", std::string(family) + "-" + face);
        }
    }
}
