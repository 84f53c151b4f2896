// Paths compared by the place that they lead to, not by how they are spelt.
#pragma once

#include <algorithm>
#include <filesystem>

/// The absolute path with links, "." and ".." resolved as far as it exists; the rest as it is spelt.
inline std::filesystem::path resolvedPath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    return error ? std::filesystem::absolute(path).lexically_normal() : resolved;
}

/// Whether a path that resolvedPath gave is the folder or lies below it.
inline bool isWithin(const std::filesystem::path& resolved, const std::filesystem::path& resolvedFolder) {
    return std::ranges::mismatch(resolvedFolder, resolved).in1 == resolvedFolder.end();
}
