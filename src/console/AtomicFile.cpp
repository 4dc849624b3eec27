// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "console/Failures.h"
#include "console/Links.h"

namespace jupiter::console {
namespace {

[[noreturn]] void failWith(int error) {
    throw ConsoleFailure(error == ENOSPC || error == EFBIG || error == EDQUOT ? "Disk full"
                         : error == EACCES || error == EPERM || error == EROFS ? "Permission denied"
                         : error == ENOENT || error == ELOOP || error == ENOTDIR ? "Path not found"
                         : error == EISDIR                                    ? "Path/File access error"
                                                                              : "Device I/O error");
}

[[noreturn]] void failAsNoFile() { throw ConsoleFailure("Path/File access error"); }

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t usualMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return (0666 & ~mask) | S_IRUSR | S_IWUSR;
}

void writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) failWith(count < 0 ? errno : ENOSPC);
        text.remove_prefix(static_cast<std::size_t>(count));
    }
}

// Closes the descriptor however the writing ends.
class WriteDescriptor {
public:
    explicit WriteDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~WriteDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    WriteDescriptor(const WriteDescriptor&) = delete;
    WriteDescriptor& operator=(const WriteDescriptor&) = delete;
    int get() const { return descriptor_; }
    void close() {
        if (::close(std::exchange(descriptor_, -1)) != 0) failWith(errno);
    }

private:
    int descriptor_;
};

bool directoryWritable(const std::string& directory) { return access(directory.c_str(), W_OK | X_OK) == 0; }

// The temporary file beside the target is the target's name, a dot and the
// six letters or digits that mkstemp puts in place of the X's.
constexpr std::string_view temporarySuffix = ".XXXXXX";
constexpr int temporaryLetters = 6;
// A temporary file lives for the moment of a commit: one older than this
// was left by a run that was killed then (SIGKILL, a power loss).
constexpr time_t staleAfterSeconds = 60;

bool namesATemporaryFile(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + 1 + temporaryLetters || !name.starts_with(target) || name[target.size()] != '.')
        return false;
    return std::all_of(name.end() - temporaryLetters, name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Removes the temporary files of `targetName` in `directory` that earlier,
// killed runs of this user's left: regular files, the user's own, older than
// a minute, and named exactly as mkstemp names them. Nothing else is touched,
// and a failure only leaves a file where it is.
void removeStaleTemporaryFiles(const std::string& directory, std::string_view targetName) {
    struct CloseFolder {
        void operator()(DIR* folder) const { closedir(folder); }
    };
    const std::unique_ptr<DIR, CloseFolder> folder(opendir(directory.c_str()));
    if (!folder) return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(folder.get())) {
        if (!namesATemporaryFile(entry->d_name, targetName)) continue;
        struct stat status {};
        if (fstatat(dirfd(folder.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(status.st_mode) && status.st_uid == geteuid() && now - status.st_mtime > staleAfterSeconds)
            unlinkat(dirfd(folder.get()), entry->d_name, 0);
    }
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path) {
    const LinkTarget target = followTrustedLinks(path);
    if (target.error != 0) failWith(target.error);  // another user's link, a dangling one, a loop
    targetPath_ = target.path;
    struct stat entry {};
    if (lstat(targetPath_.c_str(), &entry) != 0) {
        if (errno != ENOENT) failWith(errno);
    } else {
        if (S_ISCHR(entry.st_mode)) {
            device_ = true;
        } else if (!S_ISREG(entry.st_mode)) {
            failAsNoFile();  // a directory, pipe, socket or block device holds no settings
        }
        if (access(targetPath_.c_str(), W_OK) != 0) failWith(errno);
        exists_ = true;
        mode_ = entry.st_mode & 07777;
        owner_ = entry.st_uid;
        group_ = entry.st_gid;
    }
    directoryPath_ = directoryOf(targetPath_);
    if (!exists_) {
        if (!directoryWritable(directoryPath_)) failWith(errno);
        mode_ = usualMode();
    }
}

AtomicFile::~AtomicFile() { discardTemporaryFile(); }

void AtomicFile::writeLine(std::string_view text) {
    contents_ += text;
    contents_ += "\r\n";
}

void AtomicFile::commit() {
    if (device_) return writeInPlace(O_NOCTTY);
    if (exists_ && !directoryWritable(directoryPath_)) return writeInPlace(0);
    replaceThroughTemporaryFile();
}

void AtomicFile::writeInPlace(int extraFlags) {
    // Non-blocking, no link, and checked again once open, in case a pipe or a
    // link has taken the file's place since.
    WriteDescriptor file(
        open(targetPath_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | extraFlags));
    if (file.get() < 0) failWith(errno);
    struct stat opened {};
    if (fstat(file.get(), &opened) != 0) failWith(errno);
    if (!(device_ ? S_ISCHR(opened.st_mode) : S_ISREG(opened.st_mode))) failAsNoFile();
    writeAll(file.get(), contents_);
    if (!device_ && fsync(file.get()) != 0) failWith(errno);
    file.close();
}

void AtomicFile::replaceThroughTemporaryFile() {
    removeStaleTemporaryFiles(directoryPath_, targetPath_.substr(targetPath_.rfind('/') + 1));
    std::vector<char> pattern(targetPath_.begin(), targetPath_.end());
    for (char c : temporarySuffix) pattern.push_back(c);
    pattern.push_back('\0');
    temporaryDescriptor_ = mkstemp(pattern.data());
    if (temporaryDescriptor_ < 0) failWith(errno);
    temporaryPath_ = pattern.data();
    struct stat made {};
    if (fstat(temporaryDescriptor_, &made) != 0) {
        const int error = errno;
        discardTemporaryFile();
        failWith(error);
    }
    if (exists_ && (made.st_uid != owner_ || made.st_gid != group_) &&
        fchown(temporaryDescriptor_, owner_, group_) != 0) {
        // Only the superuser may give a file away: another user's file is
        // rewritten in place, and so stays theirs.
        discardTemporaryFile();
        return writeInPlace(0);
    }
    try {
        // After the owner: a change of owner clears the set-user-ID bits.
        if (fchmod(temporaryDescriptor_, mode_) != 0) failWith(errno);
        writeAll(temporaryDescriptor_, contents_);
        if (fsync(temporaryDescriptor_) != 0) failWith(errno);
        if (::close(std::exchange(temporaryDescriptor_, -1)) != 0) failWith(errno);
        if (rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) failWith(errno);
    } catch (...) {
        discardTemporaryFile();
        throw;
    }
    temporaryPath_.clear();
    // The rename itself lasts once the directory is on disk.
    if (const int directory = open(directoryPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        (void)fsync(directory);
        ::close(directory);
    }
}

void AtomicFile::discardTemporaryFile() noexcept {
    if (temporaryDescriptor_ >= 0) ::close(std::exchange(temporaryDescriptor_, -1));
    if (!temporaryPath_.empty()) unlink(std::exchange(temporaryPath_, {}).c_str());
}

}  // namespace jupiter::console
