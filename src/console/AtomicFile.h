// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written whole when it is closed. The lines are kept in memory;
// `commit` writes them to a temporary file beside the target, makes it
// durable and renames it over the target, so that until then, and after any
// failure or interruption, the earlier file stays as it was.
//
// The target is checked when the writer is made, before anything is asked:
// a symbolic link of the user's or the superuser's is followed to its final
// target, which is what gets replaced (console/Links.h); another user's link,
// a dangling link, a directory, a pipe, a socket or a block device in its
// place, or a file the user may not write (access(W_OK)), is a failure. The new file keeps the exact mode and the owner of the file it
// replaces. Two cases cannot be atomic and are written in place: a writable
// file in a directory where no temporary file can be made (read-only), and a
// file whose owner a replacement could not keep (another user's writable
// file). A character device (/dev/null, /dev/full) is written directly.
#include <string>
#include <string_view>
#include <sys/types.h>

namespace jupiter::console {

class AtomicFile {
public:
    // Throws ConsoleFailure when the target cannot be written.
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Adds the text and a carriage return and line feed.
    void writeLine(std::string_view text);
    // Writes the file. Throws ConsoleFailure on failure, the target then
    // unchanged except where it is written in place.
    void commit();

private:
    void replaceThroughTemporaryFile();
    void writeInPlace(int extraFlags);
    void discardTemporaryFile() noexcept;

    std::string targetPath_;     // the final target, links resolved
    std::string directoryPath_;  // the target's directory
    bool exists_ = false;
    bool device_ = false;
    mode_t mode_ = 0;  // the new file's permission bits
    uid_t owner_ = 0;
    gid_t group_ = 0;
    std::string contents_;
    std::string temporaryPath_;
    int temporaryDescriptor_ = -1;
};

}  // namespace jupiter::console
