/*
 * Sends log lines and operation traces to one logger. The callers in the header check the level
 * first, so nothing here asks again. MethodTrace pairs a begin line with an end line unless an
 * exception is leaving the scope.
 */
#include "print/util/Log.h"

#include <exception>

#include "host/vemoutil/FileUtil.h"

using vemo::util::getOnlyFilenameOfFullFilename;

namespace {

constexpr const char* LOGGER_NAME = "redaverar";

}  // namespace

Logger* PrintUtil_getLogger() {
    // Looked up at the first call and kept from then on.
    static Logger* const logger = Logger::getInstance(LOGGER_NAME);
    return logger;
}

Logger* PrintUtil_getDebugLogger(const char* name) {
    return Logger::getInstance(
        vemo::util::getFormattedString(50, "%s.%s", LOGGER_NAME, getOnlyFilenameOfFullFilename(name)));
}

VEmOString PrintUtil_getLogString(const char* /*levelMark*/, const char* file, int line, std::string_view message) {
    return vemo::util::formatString("%s:%d - %s", getOnlyFilenameOfFullFilename(file), line, message);
}

namespace vemo::print::util {

void writeLogLine(log4cxx::Level level, const char* levelMark, const char* file, int line, std::string_view message) {
    PrintUtil_getLogger()->log(level, PrintUtil_getLogString(levelMark, file, line, message));
}

void MethodTrace::begin(const char* operation) {
    operation_ = operation;
    // A trace may begin in a destructor during unwinding, when the count is already 1. Comparing
    // with this value instead of 0 still gives it an end line.
    exceptionsAtBegin_ = std::uncaught_exceptions();
    PrintUtil_getLogger()->beginMethod(operation);
}

void MethodTrace::end() const {
    if (std::uncaught_exceptions() == exceptionsAtBegin_) {
        PrintUtil_getLogger()->endMethod(operation_);
    }
}

}  // namespace vemo::print::util
