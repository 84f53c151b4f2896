#include "host/vemoutil/VEmOFileBuffer.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "host/vemoutil/FileUtil.h"

VEmOFileBuffer::VEmOFileBuffer(std::string_view fileName, int kilobytes)
    : path_(vemo::util::toSystemPath(fileName)), pendingLimit_(std::size_t{1024} * std::max(kilobytes, 0)) {
    open();
}

VEmOFileBuffer::~VEmOFileBuffer() {
    VEmOFileBuffer::close();
}

void VEmOFileBuffer::open() {
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    status_ = descriptor_ < 0 ? STATUS_FAILED : STATUS_OK;
}

void VEmOFileBuffer::closeDescriptor() {
    if (descriptor_ >= 0 && ::close(std::exchange(descriptor_, -1)) != 0) {
        status_ = STATUS_FAILED;
    }
}

void VEmOFileBuffer::flush() {
    for (std::string_view rest = pending_; status_ == STATUS_OK && !rest.empty();) {
        const auto written = ::write(descriptor_, rest.data(), rest.size());
        if (written >= 0) {
            rest.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            status_ = STATUS_FAILED;
        }
    }
    pending_.clear();
}

void VEmOFileBuffer::reset() {
    closeDescriptor();
    pending_.clear();
    size_ = 0;
    readPosition_ = 0;
    open();
}

void VEmOFileBuffer::close() {
    VEmOFileBuffer::flush();
    closeDescriptor();
    if (status_ == STATUS_OK) {
        status_ = STATUS_CLOSED;
    }
}

std::uint32_t VEmOFileBuffer::write(const unsigned char* data, std::uint32_t offset, std::uint32_t length) {
    if (status_ == STATUS_OK) {
        pending_.append(reinterpret_cast<const char*>(data + offset), length);
    }
    if (pending_.size() > pendingLimit_) {
        flush();
    }
    const std::uint32_t taken = status_ == STATUS_OK ? length : 0;
    size_ += taken;
    return taken;
}

std::uint32_t VEmOFileBuffer::read(unsigned char* buffer, std::uint32_t offset, std::uint32_t length) {
    flush();
    std::ifstream file(path_, std::ios::binary);
    file.seekg(readPosition_).read(reinterpret_cast<char*>(buffer + offset), std::min(length, available()));
    const auto count = static_cast<std::uint32_t>(file.gcount());
    readPosition_ += count;
    return count;
}
