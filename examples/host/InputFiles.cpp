#include "InputFiles.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

/// The file that the path leads to, through every link; nothing where it leads nowhere.
std::optional<struct stat> fileOf(const fs::path& path) {
    struct stat file {};
    if (stat(path.c_str(), &file) != 0) {
        return std::nullopt;
    }
    return file;
}

/// Absolute and normal, through every link that exists on the way.
fs::path placeOf(const fs::path& path) {
    std::error_code error;
    fs::path place = fs::weakly_canonical(fs::absolute(path), error);
    return error ? fs::absolute(path).lexically_normal() : place;
}

/// Where a link leads, also when nothing is there.
fs::path targetOf(const fs::path& link) {
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    return error ? fs::path() : link.parent_path() / target;
}

}  // namespace

InputFiles::InputFiles(const fs::path& dataFolder, const std::vector<fs::path>& cases,
                       const DescriptionFiles& described) {
    for (const fs::path& caseFile : cases) {
        addFile(caseFile);
    }
    addFolder(dataFolder);
    for (const fs::path& file : described.readFiles) {
        addFile(dataFolder / file);
    }
    for (const fs::path& folder : described.readFolders) {
        addFolder(dataFolder / folder);
    }
}

void InputFiles::addFolder(const fs::path& folder) {
    const auto file = fileOf(folder);
    if (!file) {
        addMissing(folder);
    } else if (folders_.emplace(file->st_dev, file->st_ino).second) {
        walk(folder);
    }
}

void InputFiles::addFile(const fs::path& path) {
    if (const auto file = fileOf(path)) {
        (S_ISDIR(file->st_mode) ? folders_ : files_).emplace(file->st_dev, file->st_ino);
    } else {
        addMissing(path);
    }
}

void InputFiles::addMissing(const fs::path& path) {
    missing_.insert(placeOf(path));
}

// Each folder is listed once, however many links lead to it, so that a link to a folder above ends the walk too.
void InputFiles::walk(const fs::path& start) {
    std::vector<fs::path> pending{start};
    while (!pending.empty()) {
        const fs::path folder = std::move(pending.back());
        pending.pop_back();
        std::error_code error;  // a folder that cannot be listed is still known, and no document goes into it
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const auto file = fileOf(entry->path());
            if (!file) {
                // A link that leads nowhere yet: what appears there later would be read.
                if (const fs::path target = targetOf(entry->path()); !target.empty()) {
                    addMissing(target);
                }
                continue;
            }
            const Identity identity{file->st_dev, file->st_ino};
            if (!S_ISDIR(file->st_mode)) {
                files_.insert(identity);
            } else if (folders_.insert(identity).second) {
                pending.push_back(entry->path());
            }
        }
    }
}

std::optional<std::string> InputFiles::whyNotInto(const fs::path& folder) const {
    const fs::path place = placeOf(folder);
    for (fs::path step = place;; step = step.parent_path()) {
        const auto file = fileOf(step);
        if ((file && folders_.contains({file->st_dev, file->st_ino})) || missing_.contains(step)) {
            return "the documents cannot go to " + folder.string() +
                   ": it is in the data folder, or in a folder that a link in it leads to or that a page "
                   "description reads, where a print may read any file; give them a folder of their own";
        }
        if (step == step.parent_path()) {
            return std::nullopt;
        }
    }
}

bool InputFiles::isInput(const fs::path& path) const {
    const auto file = fileOf(path);
    return file ? files_.contains({file->st_dev, file->st_ino}) : missing_.contains(placeOf(path));
}
