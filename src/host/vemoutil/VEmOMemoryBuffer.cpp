#include "host/vemoutil/VEmOMemoryBuffer.h"

#include <limits>

void VEmOMemoryBuffer::reset() {
    bytes_.clear();
    readPosition_ = 0;
    closed_ = false;
}

std::uint32_t VEmOMemoryBuffer::write(const unsigned char* data, std::uint32_t offset, std::uint32_t length) {
    if (closed_ || length > std::numeric_limits<std::uint32_t>::max() - size()) {
        return 0;
    }
    bytes_.append(reinterpret_cast<const char*>(data + offset), length);
    return length;
}

std::uint32_t VEmOMemoryBuffer::read(unsigned char* buffer, std::uint32_t offset, std::uint32_t length) {
    const auto count =
        static_cast<std::uint32_t>(bytes_.copy(reinterpret_cast<char*>(buffer + offset), length, readPosition_));
    readPosition_ += count;
    return count;
}
