#pragma once

#include <cstdint>

#include "host/vemoutil/StringUtil.h"
#include "print/util/PrintException.h"

/// A channel could not produce its document or hand it to the writer. Its text ends in ", Fehlercode: <kind>".
class OutputChannelException : public PrintException {
public:
    enum error_kind_t : std::int32_t {
        UNKNOWN = 0,
        NO_SPACE = 1,
        INVALID_PATH = 2,
        READ_ONLY = 3,
        ACCESS_DENIED = 4,
        WRITER_FAILED = 6,
    };

    OutputChannelException(std::string_view message, std::string_view location, error_kind_t code,
                           const std::exception& inner)
        : PrintException(message, location, inner), code_(code) {
        initMessage(withInner(message, inner), location);
    }

    error_kind_t getCode() const { return code_; }

protected:
    void initMessage(std::string_view message, std::string_view location) override {
        PrintException::initMessage(message, location);
        text_ += ", Fehlercode: " + vemo::util::int2String(code_);
    }

private:
    error_kind_t code_;
};
