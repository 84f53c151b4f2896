#include "host/vemoutil/FileUtil.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "host/vemoutil/Latin9.h"

namespace vemo::util {
inline namespace file {
namespace {

constexpr std::string_view SEPARATORS = "/\\";

}  // namespace

VEmOString getOnlyFilenameOfFullFilename(std::string_view path) {
    return VEmOString(path.substr(path.find_last_of(SEPARATORS) + 1));
}

void extractPathFilenameExtention(std::string_view path, VEmOString& directory, VEmOString& baseName,
                                  VEmOString& extension) {
    const VEmOString name = getOnlyFilenameOfFullFilename(path);
    const auto separator = path.find_last_of(SEPARATORS);
    const auto dot = name.rfind('.');
    directory = separator == std::string_view::npos ? "." : path.substr(0, separator);
    baseName = name.substr(0, dot);
    extension = dot == VEmOString::npos ? "" : name.substr(dot + 1);
}

VEmOString transformPath(std::string_view path) {
    VEmOString transformed(path);
    std::ranges::replace(transformed, '\\', '/');
    return transformed;
}

std::string toSystemPath(std::string_view path) {
    return isUtf8(path) ? transformPath(path) : latin9ToUtf8(transformPath(path));
}

bool fileExists(std::string_view path) {
    return ::access(toSystemPath(path).c_str(), F_OK) == 0;
}

bool deleteFile(std::string_view path) {
    return ::unlink(toSystemPath(path).c_str()) == 0;
}

bool readStringFromFile(std::string_view path, VEmOString& text) {
    std::ifstream file(toSystemPath(path), std::ios::binary);
    VEmOString content;
    for (char block[16384]; file;) {
        file.read(block, sizeof block);
        content.append(block, static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad() || !file.eof()) {
        return false;
    }
    text = std::move(content);
    return true;
}

bool readStringFromFile(std::string_view path, std::vector<VEmOString>& lines) {
    VEmOString text;
    if (!readStringFromFile(path, text)) {
        return false;
    }
    splitLines(text, lines);
    return true;
}

void splitLines(std::string_view text, std::vector<VEmOString>& lines) {
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        lines.emplace_back(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)));
    }
}

std::int64_t readBinaryFromFile(std::string_view path, VEmOString& bytes) {
    return readStringFromFile(path, bytes) ? std::ssize(bytes) : -1;
}

}  // namespace file
}  // namespace vemo::util
