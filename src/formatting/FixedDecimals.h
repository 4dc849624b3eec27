// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number with a fixed count of decimals, rounded as the report's pictures
// round: from the exact binary value, halves away from zero. Both front ends
// write their fixed-point numbers through it.
#include <cstddef>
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

// Room for the digits that writeFixedFast writes, and a little beyond them
// that it may overwrite: it copies the field in one piece of this size.
inline constexpr std::size_t fixedFieldRoom = 24;
// The same characters as appendFixed with `separator` ('\0' for none),
// written from `at`, which must have fixedFieldRoom characters of room, for
// a caller that gathers several fields before it appends them. Returns the
// end of the field, or nullptr where the value is too large or too near a
// tie of its last decimal for integer arithmetic: appendFixed then writes it
// from the exact expansion.
char* writeFixedFast(char* at, char separator, double value, int decimals);

}  // namespace jupiter::formatting
