// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard input and output for the piped display. Input is read so that a
// signal is noticed within a fraction of a second even while no line
// arrives; output is written straight to its descriptor, and a failed write
// leaves errno naming the error for the stream's user.
#include <array>
#include <streambuf>

namespace jupiter::console {

class DescriptorInput : public std::streambuf {
public:
    explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}

protected:
    // End of file at the end of input, on a read error, and when a signal has
    // come: the reader then asks throwIfInterrupted.
    int_type underflow() override;

private:
    int descriptor_;
    std::array<char, 65536> buffer_{};
};

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor);

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();

    int descriptor_;
    int error_ = 0;  // the first failed write's errno, given again on every later write
    std::array<char, 65536> buffer_{};
};

// For as long as it lives: std::cin and std::cout on the two classes above,
// and descriptors 0 to 2 open, so that a file the program opens can never
// take the number of a closed standard descriptor (a closed standard output
// is then a descriptor that refuses writes, not the settings file).
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

private:
    DescriptorInput input_;
    DescriptorOutput output_;
    std::streambuf* previousInput_;
    std::streambuf* previousOutput_;
};

}  // namespace jupiter::console
