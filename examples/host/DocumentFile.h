// Documents are written beside their place under a temporary name and put in place once they are complete, so that a
// program stopped midway leaves the earlier document of that name, never a part of the new one.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

/// The place of one case's document while the case is printed. A case that fails, in printing or in writing, leaves no
/// document of its name, not even an earlier one, so that an earlier printout never passes for this case's: unless
/// `write` has put a new document in its place, the destructor removes the earlier one.
class DocumentFile {
public:
    explicit DocumentFile(std::filesystem::path path) : path_(std::move(path)) {}
    /// Says so on standard error when the earlier document cannot be removed.
    ~DocumentFile();
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    /// Makes the folder if need be and puts the document in place whole. It keeps the mode of the earlier document, or
    /// else gets the mode of any new file of the process. Throws Failure with EX_IOERR when the document cannot be
    /// written whole; then no temporary file is left.
    void write(std::string_view bytes);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool written_ = false;
};
