#include "DescriptionFiles.h"

#include <algorithm>

#include "host/vemoutil/Latin9.h"

namespace fs = std::filesystem;

DescriptionFiles DescriptionFiles::of(const IPrintAPI::PageDescriptionUse& use) {
    const auto pathOf = [](const VEmOString& text) { return fs::path(vemo::util::latin9ToUtf8(text)); };
    DescriptionFiles files;
    std::ranges::transform(use.readFiles, std::back_inserter(files.readFiles), pathOf);
    std::ranges::transform(use.readFolders, std::back_inserter(files.readFolders), pathOf);
    std::ranges::transform(use.writtenFiles, std::back_inserter(files.written), [&](const auto& written) {
        return Written{vemo::util::latin9ToUtf8(written.typ), vemo::util::latin9ToUtf8(written.client),
                       pathOf(written.file)};
    });
    return files;
}

void DescriptionFiles::add(const DescriptionFiles& other) {
    readFiles.insert(readFiles.end(), other.readFiles.begin(), other.readFiles.end());
    readFolders.insert(readFolders.end(), other.readFolders.begin(), other.readFolders.end());
    written.insert(written.end(), other.written.begin(), other.written.end());
}
