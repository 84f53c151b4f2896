/*
 * Converts the Latin-9 texts in which the library names a description's files to UTF-8, gathers
 * them over several descriptions and finds a CSV source by output type and client. Relative paths
 * stay relative here; InputFiles joins them to the data folder.
 */
#include "DescriptionFiles.h"

#include <algorithm>

#include "host/vemoutil/Latin9.h"

namespace fs = std::filesystem;

DescriptionFiles DescriptionFiles::of(const IPrintAPI::PageDescriptionUse& use) {
    const auto pathOf = [](const VEmOString& text) { return fs::path(vemo::util::latin9ToUtf8(text)); };
    DescriptionFiles files;
    std::ranges::transform(use.readFiles, std::back_inserter(files.readFiles), pathOf);
    std::ranges::transform(use.readFolders, std::back_inserter(files.readFolders), pathOf);
    const auto configuredOf = [&](const IPrintAPI::ConfiguredFile& file) {
        return Configured{vemo::util::latin9ToUtf8(file.typ), vemo::util::latin9ToUtf8(file.client), pathOf(file.file)};
    };
    std::ranges::transform(use.writtenFiles, std::back_inserter(files.written), configuredOf);
    std::ranges::transform(use.csvSources, std::back_inserter(files.csvSources), configuredOf);
    return files;
}

// Both strings must match exactly, in the UTF-8 that `of` stored. When several sources match after
// `add`, the first wins, that of the description added earlier.
fs::path DescriptionFiles::csvSourceFor(const std::string& typ, const std::string& client) const {
    const auto found = std::ranges::find_if(
        csvSources, [&](const Configured& source) { return source.typ == typ && source.client == client; });
    return found == csvSources.end() ? fs::path() : found->file;
}

// Appends without looking for duplicates, so a file that two descriptions read is listed twice.
void DescriptionFiles::add(const DescriptionFiles& other) {
    readFiles.insert(readFiles.end(), other.readFiles.begin(), other.readFiles.end());
    readFolders.insert(readFolders.end(), other.readFolders.begin(), other.readFolders.end());
    written.insert(written.end(), other.written.begin(), other.written.end());
    csvSources.insert(csvSources.end(), other.csvSources.begin(), other.csvSources.end());
}
