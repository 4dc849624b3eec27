// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Columns.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "tables/UsageError.h"

namespace jupiter::tables {
namespace {

using Row = TableRow;

const char* systemName(ephemeris::MeridianSystem system) {
    switch (system) {
        case ephemeris::MeridianSystem::I: return "I";
        case ephemeris::MeridianSystem::II: return "II";
        case ephemeris::MeridianSystem::III: return "III";
    }
    return "";
}

// The longest number a column prints: a sign, 308 digits, a point and decimals.
constexpr std::size_t numberBufferSize = 400;

// Fixed decimals by integer arithmetic where the scaled value is safely away
// from a tie; std::to_chars (the exact binary value, correctly rounded) for
// the rest. Both give the same digits; the first is several times faster.
constexpr double powersOfTen[] = {1, 10, 100, 1000, 10000};
constexpr double largestFastMagnitude = 1e12;
constexpr double tieMargin = 1e-6;

}  // namespace

void appendFixed(std::string& out, double value, int decimals) {
    value = value + 0.0;  // no "-0.00" for a value that is exactly zero
    if (decimals >= 0 && decimals < static_cast<int>(std::size(powersOfTen))) {
        const double scaled = std::fabs(value) * powersOfTen[decimals];
        const double whole = std::floor(scaled + 0.5);
        if (scaled < largestFastMagnitude && std::fabs(std::fabs(scaled - whole) - 0.5) > tieMargin) {
            // Digits from the right: the decimals, the point, the integer part, the sign.
            char field[40];
            char* first = field + sizeof field;
            auto n = static_cast<long long>(whole);
            for (int i = 0; i < decimals; ++i, n /= 10) *--first = static_cast<char>('0' + n % 10);
            if (decimals > 0) *--first = '.';
            do {
                *--first = static_cast<char>('0' + n % 10);
                n /= 10;
            } while (n != 0);
            if (value < 0) *--first = '-';
            out.append(first, field + sizeof field);
            return;
        }
    }
    // Near or at a tie: the exact expansion with guard digits, rounded half
    // away from zero as the report's pictures round (to_chars alone would
    // round an exact tie such as 0.125 to even).
    constexpr int guardDigits = 30;
    char buffer[numberBufferSize + guardDigits];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed,
                                      decimals + guardDigits);
    std::string digits(buffer, result.ptr);
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, static_cast<std::size_t>(decimals));
    if (digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t k = kept.size();
        while (k > 0 && kept[k - 1] == '9') kept[--k] = '0';
        if (k > 0)
            ++kept[k - 1];
        else
            kept.insert(kept.begin(), '1');
    }
    if (std::signbit(value)) out += '-';
    const std::size_t integerLength = kept.size() - static_cast<std::size_t>(decimals);
    out.append(kept, 0, integerLength);
    if (decimals > 0) out.append(".").append(kept, integerLength);
}

namespace {

// clang-format off
const std::array<Column, 20> columns{{
    {"utc", "the instant, UTC, ISO 8601", ColumnKind::text, 0, 20, false, nullptr,
     [](std::string& out, const Row& r) { appendInstant(out, r.utc); }},
    {"delta_t", "TT - UT used, seconds", ColumnKind::number, 3, 7, false,
     [](const Row& r) { return r.terrestrialMinusUniversal.seconds; }, nullptr},
    {"delta_t_source", "where TT - UT came from: leap-seconds, espenak-meeus-2006 or given", ColumnKind::text, 0, 18,
     false, nullptr, [](std::string& out, const Row& r) { out += timekeeping::deltaTSourceName(r.terrestrialMinusUniversal.source); }},
    {"cm1", "central meridian, System I, degrees", ColumnKind::number, 2, 6, false,
     [](const Row& r) { return r.ephemeris.report.centralMeridianI; }, nullptr},
    {"cm2", "central meridian, System II, degrees", ColumnKind::number, 2, 6, false,
     [](const Row& r) { return r.ephemeris.report.centralMeridianII; }, nullptr},
    {"cm3", "central meridian, System III (1965), degrees", ColumnKind::number, 2, 6, false,
     [](const Row& r) { return r.ephemeris.centralMeridianIIIDegrees; }, nullptr},
    {"cm1_lit", "System I meridian of the illuminated disk, degrees", ColumnKind::number, 2, 7, false,
     [](const Row& r) { return r.ephemeris.litCentralMeridianIDegrees; }, nullptr},
    {"cm2_lit", "System II meridian of the illuminated disk, degrees", ColumnKind::number, 2, 7, false,
     [](const Row& r) { return r.ephemeris.litCentralMeridianIIDegrees; }, nullptr},
    {"cm3_lit", "System III meridian of the illuminated disk, degrees", ColumnKind::number, 2, 7, false,
     [](const Row& r) { return r.ephemeris.litCentralMeridianIIIDegrees; }, nullptr},
    {"pa", "position angle of the axis, degrees", ColumnKind::number, 2, 6, false,
     [](const Row& r) { return r.ephemeris.report.axisPositionAngle; }, nullptr},
    {"de", "planetocentric declination of the Earth, degrees", ColumnKind::number, 2, 5, false,
     [](const Row& r) { return r.ephemeris.report.earthDeclination; }, nullptr},
    {"ds", "planetocentric declination of the Sun, degrees", ColumnKind::number, 2, 5, false,
     [](const Row& r) { return r.ephemeris.sunDeclinationDegrees; }, nullptr},
    {"diameter", "equatorial diameter, arc seconds", ColumnKind::number, 1, 8, false,
     [](const Row& r) { return r.ephemeris.report.angularDiameter; }, nullptr},
    {"phase", "illuminated fraction of the disk", ColumnKind::number, 3, 5, false,
     [](const Row& r) { return r.ephemeris.report.phase; }, nullptr},
    {"phase_angle", "phase angle Sun-Jupiter-Earth, degrees", ColumnKind::number, 2, 11, false,
     [](const Row& r) { return r.ephemeris.report.phaseAngle; }, nullptr},
    {"magnitude", "visual magnitude", ColumnKind::number, 1, 9, false,
     [](const Row& r) { return r.ephemeris.report.magnitude; }, nullptr},
    {"distance", "distance from the Earth, AU", ColumnKind::number, 4, 8, false,
     [](const Row& r) { return r.ephemeris.report.earthJupiterDistance; }, nullptr},
    {"light_time", "light time from Jupiter to the Earth, minutes", ColumnKind::number, 2, 10, false,
     [](const Row& r) { return r.ephemeris.lightTimeMinutes; }, nullptr},
    {"system", "rotation system of a transit: I, II or III", ColumnKind::text, 0, 6, true, nullptr,
     [](std::string& out, const Row& r) { out += r.transit ? systemName(r.transit->system) : ""; }},
    {"longitude", "the longitude that transits, drifted to the time, degrees", ColumnKind::number, 2, 9, true,
     [](const Row& r) { return r.transit ? r.transit->longitudeDegrees : 0.0; }, nullptr},
}};
// clang-format on

const Column* findColumn(std::string_view name) {
    for (const Column& column : columns)
        if (column.name == name) return &column;
    return nullptr;
}

std::string knownNames() {
    std::string names;
    for (const Column& column : columns) names += (names.empty() ? "" : ",") + std::string(column.name);
    return names;
}

}  // namespace

std::span<const Column> allColumns() { return columns; }

std::vector<Column> defaultColumns(bool transitListing) {
    std::vector<Column> chosen;
    for (const Column& column : columns)
        if (transitListing || !column.transitOnly) chosen.push_back(column);
    return chosen;
}

std::vector<Column> selectColumns(std::string_view list, bool transitListing) {
    std::vector<Column> chosen;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view name = list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
        const Column* column = findColumn(name);
        if (!column)
            throw UsageError("--columns: unknown column '" + std::string(name) + "'; the columns are " + knownNames());
        if (column->transitOnly && !transitListing)
            throw UsageError("--columns: '" + std::string(name) + "' belongs to a transit listing (--transit)");
        for (const Column& earlier : chosen)
            if (earlier.name == column->name)
                throw UsageError("--columns: '" + std::string(name) + "' is named twice");
        chosen.push_back(*column);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return chosen;
}

void appendRounded(std::string& out, const Column& column, const TableRow& row) {
    if (column.kind == ColumnKind::text) {
        column.appendText(out, row);
        return;
    }
    appendFixed(out, column.number(row), column.decimals);
}

void appendJson(std::string& out, const Column& column, const TableRow& row) {
    if (column.kind == ColumnKind::text) {
        out += '"';
        column.appendText(out, row);  // no character of these texts needs escaping
        out += '"';
        return;
    }
    char buffer[numberBufferSize];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, column.number(row));
    out.append(buffer, result.ptr);
}

}  // namespace jupiter::tables
