// Logging and tracing, one line each:
//
//     PRINT_TRACE("FormatFinder::appendFormat");
//     PRINT_ERROR("Kein Format für id=%s gefunden", id);
//
// The format is a string literal (see FormattedString.h) and becomes Latin-9 at compile time. A line whose level is
// switched off costs one comparison; its arguments are not evaluated.
#pragma once

#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/Logger.h"

#define PRINT_DEBUG(...) PRINT_LOG(DEBUG, "DEBUG", __VA_ARGS__)
#define PRINT_INFO(...) PRINT_LOG(INFO, "INFO ", __VA_ARGS__)
#define PRINT_WARN(...) PRINT_LOG(WARN, "WARN ", __VA_ARGS__)
#define PRINT_ERROR(...) PRINT_LOG(ERROR, "ERROR", __VA_ARGS__)
/// A failure that ends the current operation. It goes out at ERROR level.
#define PRINT_FATAL(...) PRINT_LOG(ERROR, "FATAL", __VA_ARGS__)

/// Writes the begin line of an operation now and its end line when the scope is left without an exception.
#define PRINT_TRACE(operation) ::vemo::print::util::MethodTrace printTrace(operation)
/// Tells the PRINT_TRACE of this scope to write no end line: the operation gives up.
#define PRINT_TRACE_OMIT_END() printTrace.omitEnd()

/// The formatted text of a message.
#define PRINT_MESSAGE(format, ...) ::vemo::util::formatString(format ""_latin9 __VA_OPT__(, ) __VA_ARGS__)

#define PRINT_LOG(level, mark, ...)                                                             \
    (::Logger::isEnabled(::log4cxx::Level::level)                                               \
         ? ::vemo::print::util::writeLogLine(::log4cxx::Level::level, mark, __FILE__, __LINE__, \
                                             PRINT_MESSAGE(__VA_ARGS__))                        \
         : void())

/// The logger of the whole library, "redaverar".
Logger* PrintUtil_getLogger();

/// The logger "redaverar.<file name>", for callers outside the library.
Logger* PrintUtil_getDebugLogger(const char* name);

/// "<file name>:<line> - <message>". The level mark is not printed.
VEmOString PrintUtil_getLogString(const char* levelMark, const char* file, int line, std::string_view message);

namespace vemo::print::util {

[[gnu::cold]] void writeLogLine(log4cxx::Level level, const char* levelMark, const char* file, int line,
                                std::string_view message);

class MethodTrace {
public:
    explicit MethodTrace(const char* operation) {
        if (Logger::isDebugEnabled()) {
            begin(operation);
        }
    }

    ~MethodTrace() {
        if (operation_) {
            end();
        }
    }

    MethodTrace(const MethodTrace&) = delete;
    MethodTrace& operator=(const MethodTrace&) = delete;

    void omitEnd() { operation_ = nullptr; }

private:
    [[gnu::cold]] void begin(const char* operation);
    [[gnu::cold]] void end() const;

    const char* operation_ = nullptr;
    int exceptionsAtBegin_ = 0;
};

}  // namespace vemo::print::util
