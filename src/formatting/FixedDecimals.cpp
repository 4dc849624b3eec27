// SPDX-License-Identifier: GPL-3.0-or-later
#include "formatting/FixedDecimals.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

namespace jupiter::formatting {
namespace {

// Guard digits past the last kept one: the exact expansion of a double to
// them decides every tie, since no double lies closer to a tie than 10^-30
// of a unit without being one.
constexpr int guardDigits = 30;
// The widest double has 309 integer digits.
constexpr std::size_t widestInteger = 400;

// The fast path: integer arithmetic where the scaled value is safely away
// from a tie gives the same digits as the exact expansion, several times
// faster.
constexpr double powersOfTen[] = {1, 10, 100, 1000, 10000};
constexpr double largestFastMagnitude = 1e12;
constexpr double tieMargin = 1e-6;
// "00" to "99", for writing two digits at once.
constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354"
    "555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// The longest field of the fast path: a separator, a sign, 13 digits (a
// value just below 1e12 may round up to 1e12) and a point.
constexpr std::size_t longestFastField = 16;
static_assert(longestFastField <= fixedFieldRoom);

// Digits from the right, two at a time, ending at `end`: the decimals, the
// point, the integer part, the sign, the separator. Returns the first.
template <class Unsigned>
char* writeDigitsBefore(char* end, char separator, bool negative, Unsigned n, int decimals) {
    char* first = end;
    const auto twoDigits = [&first](Unsigned pair) {
        first -= 2;
        std::memcpy(first, digitPairs + 2 * pair, 2);
    };
    int decimal = 0;
    for (; decimal + 2 <= decimals; decimal += 2, n /= 100) twoDigits(n % 100);
    if (decimal < decimals) {
        *--first = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) *--first = '.';
    for (; n >= 100; n /= 100) twoDigits(n % 100);
    if (n >= 10)
        twoDigits(n);
    else
        *--first = static_cast<char>('0' + n);
    if (negative) *--first = '-';
    if (separator != '\0') *--first = separator;
    return first;
}

}  // namespace

char* writeFixedFast(char* at, char separator, double value, int decimals) {
    value = value + 0.0;  // no "-0.00" for a value that is exactly zero
    if (decimals < 0 || decimals >= static_cast<int>(std::size(powersOfTen))) return nullptr;
    const double scaled = std::fabs(value) * powersOfTen[decimals];
    if (!(scaled < largestFastMagnitude)) return nullptr;
    // floor(scaled + 1/2), which for a positive value below 1e12 the
    // conversion to an integer gives exactly.
    const auto n = static_cast<std::int64_t>(scaled + 0.5);
    if (std::fabs(std::fabs(scaled - static_cast<double>(n)) - 0.5) <= tieMargin) return nullptr;
    // The field is written right-aligned in a buffer of twice the room and
    // copied to `at` in one piece of fixedFieldRoom characters.
    char field[2 * fixedFieldRoom] = {};
    char* const end = field + fixedFieldRoom;
    const bool negative = value < 0;
    const char* first = n <= std::numeric_limits<std::uint32_t>::max()
                            ? writeDigitsBefore(end, separator, negative, static_cast<std::uint32_t>(n), decimals)
                            : writeDigitsBefore(end, separator, negative, static_cast<std::uint64_t>(n), decimals);
    std::memcpy(at, first, fixedFieldRoom);
    return at + (end - first);
}

RoundedDigits roundHalfAwayFromZero(double magnitude, int decimals) {
    // The exact decimal expansion to the guard digits. std::to_chars writes
    // it as printf's "%.*f" does, without printf's multiple-precision
    // arithmetic; a standard library without it for floating point (the web
    // build's) takes printf.
    std::string digits(widestInteger + static_cast<std::size_t>(decimals + guardDigits), '\0');
#if defined(__cpp_lib_to_chars)
    const std::to_chars_result written = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                                       std::chars_format::fixed, decimals + guardDigits);
    digits.resize(static_cast<std::size_t>(written.ptr - digits.data()));
#else
    const int length = std::snprintf(digits.data(), digits.size(), "%.*f", decimals + guardDigits, magnitude);
    digits.resize(static_cast<std::size_t>(length));
#endif
    const std::size_t point = digits.find('.');
    const auto kept = static_cast<std::size_t>(decimals);
    std::string number = digits.substr(0, point) + digits.substr(point + 1, kept);
    if (digits[point + 1 + kept] >= '5') {
        std::size_t k = number.size();
        while (k > 0 && number[k - 1] == '9') number[--k] = '0';
        if (k > 0)
            ++number[k - 1];
        else
            number.insert(number.begin(), '1');
    }
    const std::size_t integerLength = number.size() - kept;
    return {number.substr(0, integerLength), number.substr(integerLength)};
}

void appendFixed(std::string& out, double value, int decimals) { appendFixed(out, '\0', value, decimals); }

void appendFixed(std::string& out, char separator, double value, int decimals) {
    char field[fixedFieldRoom];
    if (const char* end = writeFixedFast(field, separator, value, decimals)) {
        out.append(field, static_cast<std::size_t>(end - field));  // a pointer and a count: no replace()
        return;
    }
    value = value + 0.0;  // no "-0.00" for a value that is exactly zero
    if (separator != '\0') out += separator;
    const RoundedDigits rounded = roundHalfAwayFromZero(std::fabs(value), decimals);
    if (std::signbit(value)) out += '-';
    out += rounded.integer;
    if (decimals > 0) out.append(".").append(rounded.fraction);
}

}  // namespace jupiter::formatting
