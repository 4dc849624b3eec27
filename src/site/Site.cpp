// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/Site.h"

#include <charconv>
#include <cmath>
#include <string>

namespace jupiter::site {
namespace {

const char* const expectedForm =
    "expected LAT,LON[,HEIGHT] in degrees and metres, east longitudes positive, such as 52.52,13.405,34";

// Strips spaces and tabs only, so a line break stays and makes readNumber throw. The result views
// the caller's characters and may be empty.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A finite decimal number, with an optional sign.
double readNumber(std::string_view field) {
    field = trimmed(field);
    std::string_view digits = field;
    // std::from_chars takes a minus but no plus, so a leading plus is dropped here.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Comparing the signs refuses "+-5", which would otherwise pass as -5 once its plus is gone.
    // The end check refuses "5x", and isfinite refuses "inf" and "nan", which from_chars parses.
    if (digits.empty() || digits.starts_with('-') != field.starts_with('-') || error != std::errc() ||
        end != digits.data() + digits.size() || !std::isfinite(value))
        throw SiteError(expectedForm);
    return value;
}

std::string written(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}

// Both limits are allowed. NaN would pass these comparisons, so the values must come through
// readNumber.
void requireWithin(double value, double lowest, double highest, const char* what, const char* unit) {
    if (value < lowest || value > highest)
        throw SiteError(std::string(what) + " " + written(value) + " is outside " + written(lowest) + " to " +
                        written(highest) + " " + unit);
}

}  // namespace

Site parseSite(std::string_view text) {
    // Latitude, longitude and the height, which defaults to 0.
    double values[3] = {0, 0, 0};
    std::size_t given = 0;
    for (std::string_view rest = text;;) {
        // Checked before the write, so a fourth field throws instead of running past the array.
        if (given == std::size(values)) throw SiteError(expectedForm);
        const std::size_t comma = rest.find(',');
        // Without a comma the count is npos, and substr takes all that is left.
        values[given++] = readNumber(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        // After a trailing comma, as in "52,13,", the rest is empty and the next readNumber
        // throws.
        rest.remove_prefix(comma + 1);
    }
    if (given < 2) throw SiteError(expectedForm);
    const Site site{values[0], values[1], values[2]};
    requireWithin(site.latitudeDegrees, -largestLatitudeDegrees, largestLatitudeDegrees, "latitude", "degrees");
    requireWithin(site.longitudeDegrees, -largestLongitudeDegrees, largestLongitudeDegrees, "longitude", "degrees");
    requireWithin(site.heightMetres, lowestHeightMetres, highestHeightMetres, "height", "metres");
    return site;
}

}  // namespace jupiter::site
