#include "tables/Columns.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "tables/UsageError.h"

namespace jupiter::tables {
namespace {

using Row = TableRow;

std::string systemName(ephemeris::MeridianSystem system) {
    switch (system) {
        case ephemeris::MeridianSystem::I: return "I";
        case ephemeris::MeridianSystem::II: return "II";
        case ephemeris::MeridianSystem::III: return "III";
    }
    return "";
}

// clang-format off
const std::array<Column, 20> columns{{
    {"utc", "the instant, UTC, ISO 8601", ColumnKind::text, 0, 20, false, nullptr,
     [](const Row& r) { return formatInstant(r.utc); }},
    {"delta_t", "TT - UT used, seconds", ColumnKind::number, 3, 7, false,
     [](const Row& r) { return r.terrestrialMinusUniversal.seconds; }, nullptr},
    {"delta_t_source", "where TT - UT came from: leap-seconds, espenak-meeus-2006 or given", ColumnKind::text, 0, 18,
     false, nullptr, [](const Row& r) { return std::string(timekeeping::deltaTSourceName(r.terrestrialMinusUniversal.source)); }},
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
     [](const Row& r) { return r.transit ? systemName(r.transit->system) : std::string(); }},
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
        chosen.push_back(*column);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return chosen;
}

std::string formatRounded(const Column& column, const TableRow& row) {
    if (column.kind == ColumnKind::text) return column.text(row);
    char buffer[64];
    // Adding zero turns a negative zero into zero, so that no "-0.00" appears
    // for a value that is exactly zero.
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", column.decimals, column.number(row) + 0.0);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string formatJson(const Column& column, const TableRow& row) {
    if (column.kind == ColumnKind::text) return "\"" + column.text(row) + "\"";  // no character needs escaping
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, column.number(row));
    return std::string(buffer, result.ptr);
}

}  // namespace jupiter::tables
