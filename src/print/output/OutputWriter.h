#pragma once

#include <cstdint>

#include "print/util/BaseObject.h"

namespace vemo::print::output {

/// The sink into which an output channel writes the finished document.
class OutputWriter : public BaseObject {
public:
    /// Stands for no position.
    static constexpr std::uint32_t npos = 0xFFFFFFFF;

    /// Replaces the content by a whole document. The bytes are copied and stay the caller's.
    virtual void assign(const unsigned char* data, std::uint32_t size) = 0;

    /// Appends the `length` bytes that begin at `data + offset` and returns how many were taken.
    virtual std::uint32_t write(const unsigned char* data, std::uint32_t offset, std::uint32_t length) = 0;

    // What the remaining operations mean is up to the host's buffer.
    virtual std::int32_t getStatus() const = 0;
    virtual void flush() = 0;
    virtual std::uint32_t size() = 0;
    virtual std::uint32_t available() = 0;
    virtual void reset() = 0;
    virtual void close() = 0;
    virtual std::int32_t read() = 0;
    virtual std::uint32_t read(unsigned char* buffer, std::uint32_t offset, std::uint32_t length) = 0;
};

}  // namespace vemo::print::output
