// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Numbers.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/Failures.h"
#include "formatting/FixedDecimals.h"

namespace jupiter::console {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the longest number at the start of `text` and its value.
struct NumberPrefix {
    std::size_t length = 0;
    double value = 0;
};

NumberPrefix scanNumber(std::string_view text) {
    std::size_t i = 0;
    std::string literal;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) literal += text[i++];
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) { literal += text[i++]; ++digits; }
    if (i < text.size() && text[i] == '.') {
        literal += text[i++];
        while (i < text.size() && isDigit(text[i])) { literal += text[i++]; ++digits; }
    }
    if (digits == 0) return {};
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        std::size_t exponentDigits = 0;
        while (j < text.size() && isDigit(text[j])) { exponent += text[j++]; ++exponentDigits; }
        if (exponentDigits > 0) {
            literal += exponent;
            i = j;
        }
    }
    errno = 0;
    double value = std::strtod(literal.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) throw ConsoleFailure("Overflow");
    return {i, value};
}

void requireFinite(double value) {
    if (!std::isfinite(value)) throw ConsoleFailure("Overflow");
}

std::string exponentForm(double magnitude, int significantDigits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", significantDigits - 1, magnitude);
    std::string text(buffer);
    std::size_t e = text.find('E');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + text.substr(e);
}

}  // namespace

double toNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    return scanNumber(text.substr(start)).value;
}

std::optional<double> parseNumberField(std::string_view field) {
    std::size_t start = 0, end = field.size();
    while (start < end && isBlank(field[start])) ++start;
    while (end > start && isBlank(field[end - 1])) --end;
    if (start == end) return 0.0;
    NumberPrefix number = scanNumber(field.substr(start, end - start));
    if (number.length != end - start) return std::nullopt;
    return number.value;
}

namespace {

// The shortest decimal digits that read back as exactly `magnitude` (> 0),
// with the power of ten of the first digit. The fewest significant digits
// (at most 17) whose correctly rounded "%e" form reads back; the exponent is
// taken from that form, never from a logarithm, which rounds to the next
// power of ten for values just below one.
struct ShortestDigits {
    std::string digits;  // no point, no leading or trailing zero
    int exponent = 0;
};

ShortestDigits shortestDigits(double magnitude) {
    // A whole number below 2^53 has no shorter form than its own digits:
    // any decimal with fewer significant digits lies a whole unit or more
    // away, where the doubles are at most one apart. Dates and times are.
    constexpr double firstInexactWhole = 9007199254740992.0;  // 2^53
    if (magnitude < firstInexactWhole && magnitude == std::floor(magnitude)) {
        ShortestDigits shortest;
        shortest.digits = std::to_string(static_cast<long long>(magnitude));
        shortest.exponent = static_cast<int>(shortest.digits.size()) - 1;
        while (shortest.digits.size() > 1 && shortest.digits.back() == '0') shortest.digits.pop_back();
        return shortest;
    }
    constexpr int mostSignificantDigits = 17;  // always enough for a double
    std::array<char, 64> buffer{};
    for (int digits = 1; digits <= mostSignificantDigits; ++digits) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, magnitude);
        if (digits < mostSignificantDigits && std::strtod(buffer.data(), nullptr) != magnitude) continue;
        const std::string text(buffer.data());
        const std::size_t e = text.find('e');
        ShortestDigits shortest;
        for (char c : std::string_view(text).substr(0, e))
            if (c != '.') shortest.digits += c;
        while (shortest.digits.size() > 1 && shortest.digits.back() == '0') shortest.digits.pop_back();
        shortest.exponent = std::atoi(text.c_str() + e + 1);
        return shortest;
    }
    return {};  // not reached
}

// As "%E" writes it: one digit, the others after a point, and an exponent of
// at least two digits.
std::string exponentForm(const ShortestDigits& shortest) {
    std::string text = shortest.digits.substr(0, 1);
    if (shortest.digits.size() > 1) text.append(".").append(shortest.digits, 1);
    const int exponent = std::abs(shortest.exponent);
    text += shortest.exponent < 0 ? "E-" : "E+";
    if (exponent < 10) text += '0';
    return text + std::to_string(exponent);
}

// Written out in full; below 1 without the 0 before the point.
std::string fixedForm(const ShortestDigits& shortest) {
    const std::string& digits = shortest.digits;
    if (shortest.exponent < 0)
        return std::string(".").append(static_cast<std::size_t>(-shortest.exponent - 1), '0').append(digits);
    const std::size_t integerLength = static_cast<std::size_t>(shortest.exponent) + 1;
    if (digits.size() <= integerLength) return digits + std::string(integerLength - digits.size(), '0');
    return digits.substr(0, integerLength).append(".").append(digits, integerLength);
}

}  // namespace

std::string formatNumber(double value) {
    requireFinite(value);
    const std::string sign = value < 0 ? "-" : " ";
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return sign + "0 ";
    const ShortestDigits shortest = shortestDigits(magnitude);
    const bool inFull = magnitude < 1e16 && magnitude >= 1e-7;
    return sign + (inFull ? fixedForm(shortest) : exponentForm(shortest)) + " ";
}

std::string formatUsing(std::string_view picture, double value) {
    requireFinite(value);
    // The field: a run of "#" holding at most one point; a point is part of it
    // only when a "#" follows it.
    std::size_t start = 0;
    while (start < picture.size() &&
           !(picture[start] == '#' || (picture[start] == '.' && start + 1 < picture.size() && picture[start + 1] == '#')))
        ++start;
    std::size_t end = start;
    int integerPlaces = 0, decimals = 0;
    bool point = false;
    while (end < picture.size() && (picture[end] == '#' || (picture[end] == '.' && !point))) {
        if (picture[end] == '.') point = true;
        else if (point) ++decimals;
        else ++integerPlaces;
        ++end;
    }
    std::string out(picture.substr(0, start));
    std::string rest(picture.substr(end));
    if (start == picture.size()) return out + formatNumber(value);

    int width = integerPlaces + decimals + (point ? 1 : 0);
    const formatting::RoundedDigits rounded = formatting::roundHalfAwayFromZero(std::fabs(value), decimals);
    std::string sign = std::signbit(value) && value != 0 ? "-" : "";
    std::string integer = rounded.integer;
    std::string number = sign + integer + (point ? "." : "") + rounded.fraction;
    if (integer == "0" && static_cast<int>(number.size()) > width && point) {
        integer.clear();  // below 1: the 0 goes when no integer place is free
        number = sign + (point ? "." : "") + rounded.fraction;
    }
    if (static_cast<int>(number.size()) <= width) return out + std::string(width - number.size(), ' ') + number + rest;
    constexpr int widestInFull = 4;
    if (static_cast<int>(number.size()) - width <= widestInFull) return out + "%" + number + rest;
    return out + "%" + sign + exponentForm(std::fabs(value), std::max(1, width - 5)) + rest;
}

}  // namespace jupiter::console
