#include "DocumentFile.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sysexits.h>
#include <unistd.h>

#include "Failure.h"

namespace fs = std::filesystem;

namespace {

/// The mode of the document that `destination` names, if there is one.
std::optional<mode_t> earlierMode(const fs::path& destination) {
    struct stat earlier {};
    if (stat(destination.c_str(), &earlier) != 0 || !S_ISREG(earlier.st_mode)) {
        return std::nullopt;
    }
    return earlier.st_mode & 0777;
}

/// Like mkstemp, which makes every file its owner's alone, but with `mode`. The name ends in six letters to choose.
int createUnique(std::string& name, mode_t mode) {
    constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int ATTEMPTS = 100;
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, LETTERS.size() - 1);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        for (auto place = name.end() - 6; place != name.end(); ++place) {
            *place = LETTERS[letter(random)];
        }
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

/// A new file beside another, removed again unless it has taken that one's place.
class TemporaryFile {
public:
    /// The file gets the mode of the destination if that is a document, or else the mode of any new file: open(2)
    /// takes the umask, or the folder's default ACL, from it, as for every file that it creates. So the umask is never
    /// read, which POSIX allows only by setting it, for every thread of the process at once.
    explicit TemporaryFile(const fs::path& destination)
        : destination_(destination), earlierMode_(earlierMode(destination)) {
        std::string name = destination.parent_path() / ("." + destination.filename().string() + ".XXXXXX");
        descriptor_ = createUnique(name, earlierMode_.value_or(0666));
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

    /// Puts the file in the destination's place.
    void commit() {
        // The umask may have taken away what the earlier document grants.
        if ((earlierMode_ && fchmod(descriptor_, *earlierMode_) != 0) || fsync(descriptor_) != 0 ||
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
    std::optional<mode_t> earlierMode_;
    fs::path path_;
    int descriptor_ = -1;
};

}  // namespace

DocumentFile::~DocumentFile() {
    if (written_ || unlink(path_.c_str()) == 0) {
        return;
    }
    // A folder that is read-only, or no folder, fails the unlink without saying whether anything has the name.
    const int reason = errno;
    struct stat left {};
    if (lstat(path_.c_str(), &left) == 0 && !S_ISDIR(left.st_mode)) {
        std::cerr << "redaverar-print: warning: the earlier " << path_.string()
                  << " stays, although it is not this run's: " << std::strerror(reason) << '\n';
    }
}

void DocumentFile::write(std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    if (error) {
        throw Failure(EX_IOERR, "cannot write " + path_.string() + ": " + error.message());
    }
    TemporaryFile file(path_);
    file.write(bytes);
    file.commit();
    written_ = true;
}
