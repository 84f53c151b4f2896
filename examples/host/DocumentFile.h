// Documents are written beside their place under a temporary name and put in place once they are complete, so that a
// program stopped midway leaves the earlier document of that name, never a part of the new one.
#pragma once

#include <filesystem>
#include <string_view>

/// Makes the folder if need be. Throws Failure with EX_IOERR when the document cannot be written whole; then the
/// earlier one stays, and no temporary file is left.
void writeDocument(const std::filesystem::path& path, std::string_view bytes);
