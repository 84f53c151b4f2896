/*
 * Swaps itself in as the logger's sink for its lifetime, storing each line with its level under a
 * mutex, and puts the former sink and level back at the end.
 */
#include "support/LogCapture.h"

#include "host/vemoutil/Latin9.h"

namespace {

// Cuts only where the first blank begins " - ": "a.cpp:7 - x - y" gives "x - y", while "no
// location - x" stays whole.
std::string_view withoutLocation(std::string_view line) {
    const auto blank = line.find(' ');
    return blank != std::string_view::npos && line.substr(blank).starts_with(" - ") ? line.substr(blank + 3) : line;
}

}  // namespace

LogCapture::LogCapture(Level level) : previousLevel_(Logger::getLevel()) {
    Logger::setLevel(level);
    previousSink_ = Logger::setSink([this](Level lineLevel, std::string_view /*loggerName*/, std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back({lineLevel, vemo::util::latin9ToUtf8(withoutLocation(line))});
    });
}

LogCapture::~LogCapture() {
    Logger::setSink(previousSink_);
    Logger::setLevel(previousLevel_);
}

// Takes no lock, so no thread may still be logging.
std::vector<std::string> LogCapture::messages() const {
    std::vector<std::string> messages;
    for (const Line& line : lines_) {
        messages.push_back(line.message);
    }
    return messages;
}

std::vector<std::string> LogCapture::messages(Level level) const {
    std::vector<std::string> messages;
    for (const Line& line : lines_) {
        if (line.level == level) {
            messages.push_back(line.message);
        }
    }
    return messages;
}
