#pragma once

#include <stdexcept>
#include <string>

/// Why the program, or one case, cannot go on. The message is UTF-8.
struct Failure : std::runtime_error {
    Failure(int exitStatus, const std::string& message) : runtime_error(message), exitStatus(exitStatus) {}

    int exitStatus;  ///< a print_result_t or a status of <sysexits.h>
};
