// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the zones library refuses: an unknown zone, a local time that is not
// a time, or one that a change of the clocks skips or repeats. The message
// says why, for the user to read after the name of the option.
#include <stdexcept>

namespace jupiter::timekeeping::zones {

class ZoneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace jupiter::timekeeping::zones
