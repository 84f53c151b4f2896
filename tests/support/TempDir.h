#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A folder of its own for one test, removed with all its content afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path() const { return root_; }
    std::string path(std::string_view name) const { return root_ / name; }

    /// Makes sub-folders as needed and returns the file's path.
    std::string write(std::string_view name, std::string_view content) const;
    /// Throws when the file cannot be read.
    std::string read(std::string_view name) const;

private:
    std::filesystem::path root_;
};
