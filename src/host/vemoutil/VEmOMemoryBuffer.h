// A VEmOBuffer that keeps its bytes in memory.
#pragma once

#include <string>

#include "host/vemoutil/VEmOBuffer.h"

class VEmOMemoryBuffer : public VEmOBuffer {
public:
    const std::string& getBytes() const { return bytes_; }

    int getStatus() const override { return closed_ ? STATUS_CLOSED : STATUS_OK; }
    void flush() override {}
    std::uint32_t size() override { return static_cast<std::uint32_t>(bytes_.size()); }
    std::uint32_t available() override { return size() - readPosition_; }
    void reset() override;
    void close() override { closed_ = true; }
    std::uint32_t write(const unsigned char* data, std::uint32_t offset, std::uint32_t length) override;
    using VEmOBuffer::read;
    std::uint32_t read(unsigned char* buffer, std::uint32_t offset, std::uint32_t length) override;

private:
    std::string bytes_;
    std::uint32_t readPosition_ = 0;
    bool closed_ = false;
};
