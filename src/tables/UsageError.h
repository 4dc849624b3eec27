// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command line that cannot be carried out: reported with status 2.
#include <stdexcept>
#include <string>

namespace jupiter::tables {

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace jupiter::tables
