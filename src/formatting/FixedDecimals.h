// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number with a fixed count of decimals, rounded as the report's pictures
// round: from the exact binary value, halves away from zero. Both front ends
// write their fixed-point numbers through it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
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

// The most characters that writeFixedFast writes: a separator, a sign, 13
// digits (a value just below 1e12 may round up to 1e12) and a point.
inline constexpr std::size_t fixedFieldRoom = 16;

namespace fast {

// The fast path: integer arithmetic where the scaled value is safely away
// from a tie gives the same digits as the exact expansion, several times
// faster.
inline constexpr double powersOfTen[] = {1, 10, 100, 1000, 10000};
inline constexpr double largestMagnitude = 1e12;
inline constexpr double tieMargin = 1e-6;
// "00" to "99", for writing two digits at once.
inline constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354"
    "555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// The number of decimal digits of n (1 for 0).
template <class Unsigned>
int digitCount(Unsigned n) {
    int digits = 1;
    for (Unsigned power = 10; digits <= std::numeric_limits<Unsigned>::digits10 && n >= power; power *= 10) ++digits;
    return digits;
}

// The field of the rounded value n / 10^decimals (decimals 0 to 4, each with
// divisions by a constant), written straight to `at`, its length known
// first: the digits go in place from the right, two at a time, and nothing
// is read back.
template <class Unsigned>
[[gnu::always_inline]] inline char* writeField(char* at, char separator, bool negative, Unsigned n, int decimals) {
    Unsigned fraction = 0;
    switch (decimals) {
        case 1: fraction = n % 10, n /= 10; break;
        case 2: fraction = n % 100, n /= 100; break;
        case 3: fraction = n % 1000, n /= 1000; break;
        case 4: fraction = n % 10000, n /= 10000; break;
        default: break;
    }
    const int integerDigits = digitCount(n);
    char* const end = at + (separator != '\0') + negative + integerDigits + (decimals > 0 ? decimals + 1 : 0);
    char* first = end;
    const auto twoDigits = [&first](Unsigned pair) {
        first -= 2;
        std::memcpy(first, digitPairs + 2 * pair, 2);
    };
    const auto oneDigit = [&first](Unsigned digit) { *--first = static_cast<char>('0' + digit); };
    switch (decimals) {
        case 1: oneDigit(fraction); break;
        case 2: twoDigits(fraction); break;
        case 3: twoDigits(fraction % 100), oneDigit(fraction / 100); break;
        case 4: twoDigits(fraction % 100), twoDigits(fraction / 100); break;
        default: break;
    }
    if (decimals > 0) *--first = '.';
    for (; n >= 100; n /= 100) twoDigits(n % 100);
    if (n >= 10)
        twoDigits(n);
    else
        oneDigit(n);
    if (negative) *--first = '-';
    if (separator != '\0') *--first = separator;
    return end;
}

}  // namespace fast

// The same characters as appendFixed with `separator` ('\0' for none),
// written from `at`, which must have fixedFieldRoom characters of room, for
// a caller that gathers several fields before it appends them. Returns the
// end of the field, or nullptr where the value is too large or too near a
// tie of its last decimal for integer arithmetic: appendFixed then writes it
// from the exact expansion. Inline, as a table writes it for every number.
inline char* writeFixedFast(char* at, char separator, double value, int decimals) {
    value = value + 0.0;  // no "-0.00" for a value that is exactly zero
    if (decimals < 0 || decimals >= static_cast<int>(std::size(fast::powersOfTen))) return nullptr;
    const double scaled = std::fabs(value) * fast::powersOfTen[decimals];
    if (!(scaled < fast::largestMagnitude)) return nullptr;
    // floor(scaled + 1/2), which for a positive value below 1e12 the
    // conversion to an integer gives exactly.
    const auto n = static_cast<std::int64_t>(scaled + 0.5);
    if (std::fabs(std::fabs(scaled - static_cast<double>(n)) - 0.5) <= fast::tieMargin) return nullptr;
    const bool negative = value < 0;
    if (n <= std::numeric_limits<std::uint32_t>::max())
        return fast::writeField(at, separator, negative, static_cast<std::uint32_t>(n), decimals);
    return fast::writeField(at, separator, negative, static_cast<std::uint64_t>(n), decimals);
}

}  // namespace jupiter::formatting
