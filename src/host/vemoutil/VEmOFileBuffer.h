// A VEmOBuffer whose bytes go to a file. They are all there after flush(), close() or destruction; whether they
// arrived is told by getStatus() after flush() or close().
#pragma once

#include <string>

#include "host/vemoutil/VEmOBuffer.h"
#include "host/vemoutil/VEmOString.h"

class VEmOFileBuffer : public VEmOBuffer {
public:
    /// Creates or empties the file; the status is STATUS_FAILED if that cannot be done. Up to `kilobytes` are
    /// collected in memory before they are written.
    VEmOFileBuffer(std::string_view fileName, int kilobytes);
    ~VEmOFileBuffer() override;
    VEmOFileBuffer(const VEmOFileBuffer&) = delete;
    VEmOFileBuffer& operator=(const VEmOFileBuffer&) = delete;

    int getStatus() const override { return status_; }
    void flush() override;
    std::uint32_t size() override { return size_; }
    std::uint32_t available() override { return size_ - readPosition_; }
    void reset() override;
    void close() override;
    std::uint32_t write(const unsigned char* data, std::uint32_t offset, std::uint32_t length) override;
    using VEmOBuffer::read;
    std::uint32_t read(unsigned char* buffer, std::uint32_t offset, std::uint32_t length) override;

private:
    void open();
    void closeDescriptor();

    std::string path_;
    std::size_t pendingLimit_;
    std::string pending_;
    int descriptor_ = -1;
    Status status_ = STATUS_OK;
    std::uint32_t size_ = 0;
    std::uint32_t readPosition_ = 0;
};
