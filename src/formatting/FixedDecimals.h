// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number with a fixed count of decimals, rounded as the report's pictures
// round: from the exact binary value, halves away from zero. Both front ends
// write their fixed-point numbers through it.
#include <string>

namespace jupiter::formatting {

// The decimal digits of a magnitude (>= 0) rounded at `decimals` places.
struct RoundedDigits {
    std::string integer;   // at least one digit
    std::string fraction;  // exactly `decimals` digits
};
RoundedDigits roundHalfAwayFromZero(double magnitude, int decimals);

// Appends `value` with `decimals` places (0 to 30): a sign for a negative
// value ("-0.00" only for a negative value that rounds to zero), the integer
// digits, a point and the decimals.
void appendFixed(std::string& out, double value, int decimals);
// The same after `separator` (such as a comma), both in one append.
void appendFixed(std::string& out, char separator, double value, int decimals);

}  // namespace jupiter::formatting
