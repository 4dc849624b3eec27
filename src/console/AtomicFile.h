#pragma once
// A file that replaces its namesake only when it is complete: lines go to a
// temporary file beside it, which `commit` renames over the target. Until
// then the earlier file stays as it was, and a writer that is destroyed
// without a commit removes its temporary file. A symbolic link to a file is
// kept and the file it points to replaced; a device is written directly.
#include <string>
#include <string_view>

namespace jupiter::console {

class AtomicFile {
public:
    // Throws ConsoleFailure when the temporary file cannot be created.
    explicit AtomicFile(std::string targetPath);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Writes the text and a carriage return and line feed. Throws ConsoleFailure on a failed write.
    void writeLine(std::string_view text);
    // Makes the file durable and renames it over the target. Throws ConsoleFailure on failure.
    void commit();

private:
    void discard() noexcept;

    std::string targetPath_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

}  // namespace jupiter::console
