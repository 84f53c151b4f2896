#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/vemoutil/Logger.h"

/// Collects the log of all threads for as long as it lives; read it once the others have ended. Messages are UTF-8,
/// without their "file:line - ".
class LogCapture {
public:
    using Level = log4cxx::Level;

    explicit LogCapture(Level level = Level::WARN);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Of all captured levels.
    std::vector<std::string> messages() const;
    std::vector<std::string> messages(Level level) const;
    std::vector<std::string> errors() const { return messages(Level::ERROR); }
    std::vector<std::string> warnings() const { return messages(Level::WARN); }

    void clear() { lines_.clear(); }

private:
    struct Line {
        Level level;
        std::string message;
    };

    std::mutex mutex_;  // of lines_, which other threads may add to
    std::vector<Line> lines_;
    Level previousLevel_;
    log4cxx::Sink previousSink_;
};
