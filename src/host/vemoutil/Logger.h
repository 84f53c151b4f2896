// The host's logging facility: named loggers that share one level and one sink.
// Until the embedding program says otherwise, WARN and above go to standard error as UTF-8.
#pragma once

#include <functional>

#include "host/vemoutil/VEmOString.h"

namespace log4cxx {

enum class Level { DEBUG, INFO, WARN, ERROR, OFF };

/// Receives every line that passes the level. The line is Latin-9 and has no line end. A sink does not throw.
using Sink = std::function<void(Level level, std::string_view loggerName, std::string_view line)>;

class Log4cxx {
public:
    explicit Log4cxx(std::string_view name) : name_(name) {}

    static void setLevel(Level level) { level_ = level; }
    static Level getLevel() { return level_; }

    /// Returns the sink that was in use. An empty sink stands for standard error.
    static Sink setSink(Sink sink);

    static bool isEnabled(Level level) { return level >= level_; }
    static bool isDebugEnabled() { return isEnabled(Level::DEBUG); }
    static bool isInfoEnabled() { return isEnabled(Level::INFO); }
    static bool isWarnEnabled() { return isEnabled(Level::WARN); }
    static bool isErrorEnabled() { return isEnabled(Level::ERROR); }

    void log(Level level, std::string_view line) const;
    void debug(std::string_view line) const { log(Level::DEBUG, line); }
    void info(std::string_view line) const { log(Level::INFO, line); }
    void warn(std::string_view line) const { log(Level::WARN, line); }
    void error(std::string_view line) const { log(Level::ERROR, line); }

    /// The DEBUG lines "begin <operation>" and "end <operation>".
    void beginMethod(std::string_view operation) const;
    void endMethod(std::string_view operation) const;

private:
    static Level level_;

    VEmOString name_;
};

}  // namespace log4cxx

class Logger : public log4cxx::Log4cxx {
public:
    using Log4cxx::Log4cxx;

    /// The same logger for the same name. It lives as long as the process.
    static Logger* getInstance(std::string_view name);
};
