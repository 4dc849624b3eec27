// SPDX-License-Identifier: GPL-3.0-or-later
#include "formatting/FixedDecimals.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace jupiter::formatting {
namespace {

// Guard digits past the last kept one: the exact expansion of a double to
// them decides every tie, since no double lies closer to a tie than 10^-30
// of a unit without being one.
constexpr int guardDigits = 30;
// The widest double has 309 integer digits.
constexpr std::size_t widestInteger = 400;

}  // namespace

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
