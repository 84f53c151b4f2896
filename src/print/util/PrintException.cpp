/*
 * Composes exception texts from location and message. The text is complete after construction, so
 * what() can return a pointer into it without allocating.
 */
#include "print/util/PrintException.h"

#include "host/vemoutil/FileUtil.h"

using vemo::util::formatString;

VEmOString PrintException_getLogLocationString(const char* file, int line) {
    return formatString("%s:%u", vemo::util::getOnlyFilenameOfFullFilename(file), line);
}

PrintException::PrintException(std::string_view message, std::string_view location) {
    PrintException::initMessage(message, location);
}

// The inner text is copied into the message, giving "Exception in: a.cpp:5, Grund: x ---- Inner
// Exception: y", so the caught exception need not outlive this one.
PrintException::PrintException(std::string_view message, std::string_view location, const std::exception& inner)
    : PrintException(withInner(message, inner), location) {}

void PrintException::initMessage(std::string_view message, std::string_view location) {
    text_ = formatString("Exception in: %s, Grund: %s", location, message);
}

VEmOString PrintException::withInner(std::string_view message, const std::exception& inner) {
    return formatString("%s ---- Inner Exception: %s", message, inner.what());
}
