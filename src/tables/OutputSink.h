// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the bytes of a listing go.
#include <string>
#include <string_view>

namespace jupiter::tables {

class OutputSink {
public:
    virtual ~OutputSink() = default;
    // Writes all of `bytes` or throws formatting::OutputFailed with the reason.
    virtual void write(std::string_view bytes) = 0;
};

// A file descriptor, written with write(2) until every byte is out; a write
// interrupted by a signal goes on.
class FileDescriptorSink final : public OutputSink {
public:
    explicit FileDescriptorSink(int descriptor) : descriptor_(descriptor) {}
    void write(std::string_view bytes) override;

private:
    int descriptor_;
};

// The bytes kept in memory, for tests.
class StringSink final : public OutputSink {
public:
    void write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

}  // namespace jupiter::tables
