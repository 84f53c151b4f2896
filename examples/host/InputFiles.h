// The files that a run may read, known by what they are, not by the paths that name them.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "DescriptionFiles.h"

/// Each case of the run, every file and folder that the data folder holds or leads to through links, at any depth,
/// and every file and folder that a page description reads, wherever it lies: a page description may name any of
/// them as a fragment, a CSV source or a font. A file is the same however it is named (a link, a hard link, "." or
/// ".."), so each is kept as its device and inode. A link that leads nowhere, and a file that a description names but
/// that does not exist, are kept as the path where they would be, so that no document goes there either.
///
/// The folders are walked once, when this is made; what appears in them later is not known.
class InputFiles {
public:
    /// Relative paths of `described` start at the data folder.
    InputFiles(const std::filesystem::path& dataFolder, const std::vector<std::filesystem::path>& cases,
               const DescriptionFiles& described = {});

    /// Why no document may be written into that folder, or nothing when it may: it is the data folder, a folder that
    /// the data folder leads to, a folder that a description reads, or lies below one of them.
    std::optional<std::string> whyNotInto(const std::filesystem::path& folder) const;

    /// Whether the path leads to an input file, through every link, or is where one would be.
    bool isInput(const std::filesystem::path& path) const;

private:
    using Identity = std::pair<dev_t, ino_t>;

    void walk(const std::filesystem::path& folder);
    void addFolder(const std::filesystem::path& folder);
    void addFile(const std::filesystem::path& file);
    void addMissing(const std::filesystem::path& path);

    std::set<Identity> files_;
    std::set<Identity> folders_;
    std::set<std::filesystem::path> missing_;  ///< absolute and normal, through the links that exist
};
