#include "console/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "console/Failures.h"

namespace jupiter::console {
namespace {

[[noreturn]] void failWith(int error) {
    throw ConsoleFailure(error == ENOSPC || error == EFBIG || error == EDQUOT ? "Disk full"
                         : error == EACCES || error == EPERM || error == EROFS ? "Permission denied"
                         : error == EISDIR || error == ENOTDIR                 ? "Path/File access error"
                                                                                 : "Device I/O error");
}

// The mode a new file gets: that of the file it replaces, or the usual one;
// always readable and writable by its owner, so that the program can read
// back what it wrote.
mode_t modeFor(const std::string& targetPath) {
    struct stat existing {};
    if (stat(targetPath.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return (existing.st_mode & 07777) | S_IRUSR | S_IWUSR;
    mode_t mask = umask(0);
    umask(mask);
    return (0666 & ~mask) | S_IRUSR | S_IWUSR;
}

}  // namespace

AtomicFile::AtomicFile(std::string targetPath) : targetPath_(std::move(targetPath)) {
    struct stat target {};
    if (stat(targetPath_.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) {
        // A device or pipe holds nothing to preserve: it is written directly.
        descriptor_ = open(targetPath_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (descriptor_ < 0) failWith(errno);
        return;
    }
    struct stat link {};
    if (lstat(targetPath_.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && S_ISREG(target.st_mode)) {
        // Replace the file the link points to and keep the link.
        if (char* resolved = realpath(targetPath_.c_str(), nullptr)) {
            targetPath_ = resolved;
            std::free(resolved);
        }
    }
    std::vector<char> pattern(targetPath_.begin(), targetPath_.end());
    for (char c : std::string_view(".XXXXXX")) pattern.push_back(c);
    pattern.push_back('\0');
    descriptor_ = mkstemp(pattern.data());
    if (descriptor_ < 0) failWith(errno);
    temporaryPath_ = pattern.data();
    if (fchmod(descriptor_, modeFor(targetPath_)) != 0) {
        int error = errno;
        discard();
        failWith(error);
    }
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::writeLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    std::size_t done = 0;
    while (done < line.size()) {
        ssize_t count = ::write(descriptor_, line.data() + done, line.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            int error = count < 0 ? errno : ENOSPC;
            discard();
            failWith(error);
        }
        done += static_cast<std::size_t>(count);
    }
}

void AtomicFile::commit() {
    if (temporaryPath_.empty()) {  // written directly
        if (close(std::exchange(descriptor_, -1)) != 0) failWith(errno);
        return;
    }
    if (fsync(descriptor_) != 0 || close(std::exchange(descriptor_, -1)) != 0 ||
        rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) {
        int error = errno;
        discard();
        failWith(error);
    }
    temporaryPath_.clear();
}

void AtomicFile::discard() noexcept {
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
    if (!temporaryPath_.empty()) unlink(std::exchange(temporaryPath_, {}).c_str());
}

}  // namespace jupiter::console
