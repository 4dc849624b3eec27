// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output could not be written (a full disk, a closed descriptor, a
// reader gone): both programs end at once with status 1 and say why.
#include <cstring>
#include <stdexcept>

namespace jupiter::formatting {

class OutputFailed : public std::runtime_error {
public:
    explicit OutputFailed(int error) : std::runtime_error(std::strerror(error)), error_(error) {}
    int error() const { return error_; }  // the errno value

private:
    int error_;
};

}  // namespace jupiter::formatting
