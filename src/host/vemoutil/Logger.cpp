#include "host/vemoutil/Logger.h"

#include <cstdio>
#include <map>
#include <utility>

#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/Latin9.h"

namespace {

struct Logging {
    std::map<VEmOString, Logger, std::less<>> loggers;
    log4cxx::Sink sink;
};

Logging& logging() {
    // Never destroyed: a host may shut the library down, which logs, from a destructor of its own statics.
    static auto* const instance = new Logging;
    return *instance;
}

void writeToStandardError(log4cxx::Level level, std::string_view loggerName, std::string_view line) {
    constexpr const char* marks[] = {"DEBUG", "INFO ", "WARN ", "ERROR"};
    const std::string text = vemo::util::latin9ToUtf8(
        vemo::util::formatString("%s %s: %s\n", marks[static_cast<int>(level)], loggerName, line));
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

namespace log4cxx {

Level Log4cxx::level_ = Level::WARN;

Sink Log4cxx::setSink(Sink sink) {
    return std::exchange(logging().sink, std::move(sink));
}

void Log4cxx::log(Level level, std::string_view line) const {
    if (level == Level::OFF || !isEnabled(level)) {
        return;
    }
    if (const Sink& sink = logging().sink) {
        sink(level, name_, line);
    } else {
        writeToStandardError(level, name_, line);
    }
}

void Log4cxx::beginMethod(std::string_view operation) const {
    debug(VEmOString("begin ").append(operation));
}

void Log4cxx::endMethod(std::string_view operation) const {
    debug(VEmOString("end ").append(operation));
}

}  // namespace log4cxx

Logger* Logger::getInstance(std::string_view name) {
    return &logging().loggers.try_emplace(VEmOString(name), name).first->second;
}
