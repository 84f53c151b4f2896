// The OutputWriter over a buffer of the host. Every operation is that of the buffer, and throws IllegalStateException
// while there is none. The writer does not own the buffer, and neither flushes nor closes it on its own account.
#pragma once

#include "host/vemoutil/VEmOBuffer.h"
#include "print/output/OutputWriter.h"

namespace vemo::print::output {

class OutputWriterVEmOBuffer : public OutputWriter {
public:
    explicit OutputWriterVEmOBuffer(VEmOBuffer* buffer = nullptr) : buffer_(buffer) {}

    void setVEmOBuffer(VEmOBuffer* buffer) { buffer_ = buffer; }

    void assign(const unsigned char* data, std::uint32_t size) override { sink().assign(data, size); }
    std::uint32_t write(const unsigned char* data, std::uint32_t offset, std::uint32_t length) override {
        return sink().write(data, offset, length);
    }

    std::int32_t getStatus() const override { return sink().getStatus(); }
    void flush() override { sink().flush(); }
    std::uint32_t size() override { return sink().size(); }
    std::uint32_t available() override { return sink().available(); }
    void reset() override { sink().reset(); }
    void close() override { sink().close(); }
    std::int32_t read() override { return sink().read(); }
    std::uint32_t read(unsigned char* buffer, std::uint32_t offset, std::uint32_t length) override {
        return sink().read(buffer, offset, length);
    }

private:
    void assertBufferIsAvailable() const;
    VEmOBuffer& sink() const {
        assertBufferIsAvailable();
        return *buffer_;
    }

    VEmOBuffer* buffer_;
};

}  // namespace vemo::print::output
