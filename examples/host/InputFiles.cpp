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

}  // namespace

InputFiles::InputFiles(const fs::path& dataFolder, const std::vector<fs::path>& cases) {
    for (const fs::path& caseFile : cases) {
        if (const auto file = fileOf(caseFile)) {
            files_.emplace(file->st_dev, file->st_ino);
        }
    }
    if (const auto folder = fileOf(dataFolder)) {
        folders_.emplace(folder->st_dev, folder->st_ino);
        walk(dataFolder);
    }
}

// Each folder is listed once, however many links lead to it, so that a link to a folder above ends the walk too.
void InputFiles::walk(const fs::path& dataFolder) {
    std::vector<fs::path> pending{dataFolder};
    while (!pending.empty()) {
        const fs::path folder = std::move(pending.back());
        pending.pop_back();
        std::error_code error;  // a folder that cannot be listed is still known, and no document goes into it
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const auto file = fileOf(entry->path());
            if (!file) {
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
    std::error_code error;
    fs::path place = fs::weakly_canonical(fs::absolute(folder), error);
    if (error) {
        place = fs::absolute(folder).lexically_normal();
    }
    for (fs::path step = place;; step = step.parent_path()) {
        const auto file = fileOf(step);
        if (file && folders_.contains({file->st_dev, file->st_ino})) {
            return "the documents cannot go to " + folder.string() +
                   ": it is in the data folder, or in a folder that a link in it leads to, where a print may read "
                   "any file; give them a folder of their own";
        }
        if (step == step.parent_path()) {
            return std::nullopt;
        }
    }
}

bool InputFiles::isInput(const fs::path& path) const {
    const auto file = fileOf(path);
    return file && files_.contains({file->st_dev, file->st_ino});
}
