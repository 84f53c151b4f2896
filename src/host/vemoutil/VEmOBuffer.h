// A byte buffer of the host, into which a document is written. Writing appends; reading has a position of its own.
// A buffer copies the bytes that it is given: they remain the caller's.
#pragma once

#include <cstdint>

class VEmOBuffer {
public:
    enum Status : int {
        STATUS_OK = 0,
        STATUS_CLOSED = 1,
        STATUS_FAILED = 2,  ///< bytes have been lost; lasts until reset()
    };

    virtual ~VEmOBuffer() = default;

    virtual int getStatus() const = 0;
    virtual void flush() = 0;
    virtual std::uint32_t size() = 0;
    /// The number of bytes that have not been read yet.
    virtual std::uint32_t available() = 0;
    /// Empties the buffer and opens it again.
    virtual void reset() = 0;
    /// A closed buffer takes no more bytes; it can still be read.
    virtual void close() = 0;

    /// Replaces the content by a copy of the block. Throws VemoException when the buffer cannot take all of it.
    virtual void assign(const unsigned char* data, std::uint32_t size);
    /// Appends `length` bytes from `data + offset` and returns how many it took.
    virtual std::uint32_t write(const unsigned char* data, std::uint32_t offset, std::uint32_t length) = 0;

    /// The next byte, or -1 at the end.
    virtual int read();
    /// Reads up to `length` bytes to `buffer + offset` and returns how many they were.
    virtual std::uint32_t read(unsigned char* buffer, std::uint32_t offset, std::uint32_t length) = 0;
};
