// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output could not be written: reported with status 1.
#include <stdexcept>
#include <string>

namespace jupiter::tables {

class OutputFailure : public std::runtime_error {
public:
    explicit OutputFailure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace jupiter::tables
