// The files that a run may read, known by what they are, not by the paths that name them.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

/// Each case of the run, and every file and folder that the data folder holds or leads to through links, at any
/// depth: a page description may name any of them as a fragment, a CSV source or a font. A file is the same however
/// it is named (a link, a hard link, "." or ".."), so each is kept as its device and inode.
///
/// The data folder is walked once, when this is made; what appears in it later is not known.
class InputFiles {
public:
    InputFiles(const std::filesystem::path& dataFolder, const std::vector<std::filesystem::path>& cases);

    /// Why no document may be written into that folder, or nothing when it may: it is the data folder, a folder that
    /// the data folder leads to, or lies below one of them.
    std::optional<std::string> whyNotInto(const std::filesystem::path& folder) const;

    /// Whether the path leads to an input file, through every link.
    bool isInput(const std::filesystem::path& path) const;

private:
    using Identity = std::pair<dev_t, ino_t>;

    void walk(const std::filesystem::path& dataFolder);

    std::set<Identity> files_;
    std::set<Identity> folders_;
};
