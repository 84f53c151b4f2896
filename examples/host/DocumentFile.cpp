#include "DocumentFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sysexits.h>
#include <unistd.h>

#include "Failure.h"

namespace fs = std::filesystem;

namespace {

/// A new file beside another, removed again unless it has taken that one's place.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& destination) : destination_(destination) {
        std::string name = destination.parent_path() / ("." + destination.filename().string() + ".XXXXXX");
        descriptor_ = mkstemp(name.data());
        if (descriptor_ < 0) {
            fail();
        }
        path_ = name;
    }
    ~TemporaryFile() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
        if (!path_.empty()) {
            unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) {
                fail();
            }
            bytes.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
        }
    }

    /// Puts the file in the destination's place, with the mode of any new file: mkstemp made it its owner's alone.
    void commit() {
        const mode_t mask = umask(0);
        umask(mask);
        if (fchmod(descriptor_, 0666 & ~mask) != 0 || fsync(descriptor_) != 0 ||
            close(std::exchange(descriptor_, -1)) != 0 || rename(path_.c_str(), destination_.c_str()) != 0) {
            fail();
        }
        path_.clear();
    }

private:
    [[noreturn]] void fail() const {
        throw Failure(EX_IOERR, "cannot write " + destination_.string() + ": " + std::strerror(errno));
    }

    fs::path destination_;
    fs::path path_;
    int descriptor_ = -1;
};

}  // namespace

void writeDocument(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        throw Failure(EX_IOERR, "cannot write " + path.string() + ": " + error.message());
    }
    TemporaryFile file(path);
    file.write(bytes);
    file.commit();
}
