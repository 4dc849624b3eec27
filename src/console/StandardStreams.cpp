// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/StandardStreams.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "console/Interrupt.h"

namespace jupiter::console {
namespace {

// How long a wait for input lasts before the signal flag is looked at again:
// a signal that comes just before a read begins is noticed this late at most.
constexpr int pollIntervalMilliseconds = 100;

// A closed standard descriptor is reopened on /dev/null the wrong way round
// (input write-only, outputs read-only), so that every use of it fails as it
// would have failed closed.
void keepStandardDescriptorOpen(int descriptor, int flags) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return;
    const int opened = open("/dev/null", flags | O_CLOEXEC);
    if (opened >= 0 && opened != descriptor) {
        dup2(opened, descriptor);
        close(opened);
    }
}

}  // namespace

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        if (interruptRequested()) return traits_type::eof();
        pollfd waiting{descriptor_, POLLIN, 0};
        const int ready = poll(&waiting, 1, pollIntervalMilliseconds);
        if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
        // Any other failure of the wait ends the input: a read now could block
        // where no signal would be noticed.
        if (ready < 0) return traits_type::eof();
        const ssize_t count = read(descriptor_, buffer_.data(), buffer_.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        return traits_type::to_int_type(*gptr());
    }
}

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::writeBuffered() {
    if (error_ != 0) {
        errno = error_;
        return false;
    }
    const char* next = pbase();
    while (next < pptr()) {
        const ssize_t count = write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            error_ = count < 0 ? errno : EIO;
            errno = error_;
            return false;
        }
        next += count;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!writeBuffered()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorOutput::sync() { return writeBuffered() ? 0 : -1; }

StandardStreams::StandardStreams() : input_(STDIN_FILENO), output_(STDOUT_FILENO) {
    keepStandardDescriptorOpen(STDIN_FILENO, O_WRONLY);
    keepStandardDescriptorOpen(STDOUT_FILENO, O_RDONLY);
    keepStandardDescriptorOpen(STDERR_FILENO, O_RDONLY);
    previousInput_ = std::cin.rdbuf(&input_);
    previousOutput_ = std::cout.rdbuf(&output_);
}

StandardStreams::~StandardStreams() {
    std::cout.flush();
    std::cout.rdbuf(previousOutput_);
    std::cin.rdbuf(previousInput_);
}

}  // namespace jupiter::console
