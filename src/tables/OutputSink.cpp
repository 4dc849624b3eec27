// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/OutputSink.h"

#include <unistd.h>

#include <cerrno>

#include "formatting/OutputFailed.h"

namespace jupiter::tables {

// Hands the bytes to write(2) in turns, since one call may take only part of them: what it took is
// cut off the front and the rest is offered again.
void FileDescriptorSink::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw formatting::OutputFailed(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace jupiter::tables
