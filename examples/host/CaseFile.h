// Tax cases as JSON files. README.md lists their keys.
#pragma once

#include <filesystem>
#include <memory>

#include "host/ruduzaziz/VEmOSteuerFall.h"

/// Throws Failure with EX_DATAERR when the file is unreadable or invalid.
std::unique_ptr<vemo::data::VEmOSteuerFallBase> readCase(const std::filesystem::path& path);
