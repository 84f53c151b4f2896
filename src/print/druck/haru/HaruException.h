#pragma once

#include <cstdint>

#include "print/output/OutputChannelException.h"

namespace vemo::print::druck::haru {

/// A failure of libharu, with its error number and its detail number.
class HaruException : public PrintException {
public:
    HaruException(std::string_view message, std::string_view location, std::int32_t fehlercode, std::int32_t detailcode)
        : PrintException(message, location), fehlercode_(fehlercode), detailcode_(detailcode) {}

    /// With the message that belongs to the two numbers.
    HaruException(std::string_view location, std::int32_t fehlercode, std::int32_t detailcode);

    std::int32_t getFehlercode() const { return fehlercode_; }
    std::int32_t getDetailcode() const { return detailcode_; }

    /// What the two numbers mean to the caller of a channel.
    OutputChannelException::error_kind_t getErrorKind() const;

private:
    std::int32_t fehlercode_;
    std::int32_t detailcode_;
};

}  // namespace vemo::print::druck::haru
