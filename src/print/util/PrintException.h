// The exceptions of the library, and the one line that throws them:
//
//     PRINT_THROW(IllegalArgumentException, "Instanz mit id=%s existiert bereits.", id);
//
// The print API catches them at its boundary and answers with a result code.
#pragma once

#include <exception>

#include "print/util/Log.h"

/// "<file name>:<line>" of the place where it is written.
#define PRINT_LOCATION ::PrintException_getLogLocationString(__FILE__, __LINE__)

#define PRINT_THROW(Exception, ...) throw Exception(PRINT_MESSAGE(__VA_ARGS__), PRINT_LOCATION)

/// Throws an exception that wraps the caught exception `inner`.
#define PRINT_THROW_NESTED(Exception, inner, ...) throw Exception(PRINT_MESSAGE(__VA_ARGS__), PRINT_LOCATION, inner)

/// Logs the message as FATAL, then throws it.
#define PRINT_FATAL_THROW(Exception, ...) (PRINT_FATAL(__VA_ARGS__), PRINT_THROW(Exception, __VA_ARGS__))

VEmOString PrintException_getLogLocationString(const char* file, int line);

/// Its text is "Exception in: <location>, Grund: <message>".
class PrintException : public std::exception {
public:
    PrintException(std::string_view message, std::string_view location);
    PrintException(std::string_view message, std::string_view location, const std::exception& inner);

    const char* what() const noexcept override { return text_.c_str(); }
    virtual VEmOString getMessage() const { return text_; }
    virtual VEmOString getExceptionStack() const { return getMessage(); }

protected:
    /// Composes the text. A subclass that overrides it calls it again from its own constructor.
    virtual void initMessage(std::string_view message, std::string_view location);

    static VEmOString withInner(std::string_view message, const std::exception& inner);

    VEmOString text_;
};

/// Malformed or inconsistent XML input.
class IncorrectXMLException : public PrintException {
public:
    using PrintException::PrintException;
};

/// An operation called in a state that does not allow it, or a missing collaborator.
class IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
};

/// An argument or a configured value that cannot be used.
class IllegalArgumentException : public PrintException {
public:
    using PrintException::PrintException;
};

/// An operation that a class does not offer.
class UnsupportedOperationException : public PrintException {
public:
    using PrintException::PrintException;
};

class OutOfMemoryException : public PrintException {
public:
    using PrintException::PrintException;
};
