// Paths and files. "/" and "\" both separate the components of a path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/vemoutil/VEmOString.h"

namespace vemo::util {
inline namespace file {

/// The last component of the path.
VEmOString getOnlyFilenameOfFullFilename(std::string_view path);

/// "a/b.c.xml" gives "a", "b.c" and "xml". The directory of a bare name is ".".
void extractPathFilenameExtention(std::string_view path, VEmOString& directory, VEmOString& baseName,
                                  VEmOString& extension);

/// Turns backslashes into slashes; a trailing one stays.
VEmOString transformPath(std::string_view path);

/// The name under which the operating system knows the file: transformPath() in UTF-8. A path that is well-formed
/// UTF-8 already, as those from the command line are, keeps its bytes. All operations below apply it themselves.
std::string toSystemPath(std::string_view path);

bool fileExists(std::string_view path);

/// False when nothing was deleted. Never deletes a directory.
bool deleteFile(std::string_view path);

/// The whole file, byte for byte. False, with `text` unchanged, when it cannot be read.
bool readStringFromFile(std::string_view path, VEmOString& text);

/// Appends the file's lines without their LF or CR LF. False, with `lines` unchanged, when it cannot be read.
bool readStringFromFile(std::string_view path, std::vector<VEmOString>& lines);

/// Appends the lines of the text as `readStringFromFile` reads them.
void splitLines(std::string_view text, std::vector<VEmOString>& lines);

/// The number of bytes read, or -1.
std::int64_t readBinaryFromFile(std::string_view path, VEmOString& bytes);

}  // namespace file
}  // namespace vemo::util
