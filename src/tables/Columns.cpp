// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Columns.h"

#include <array>
#include <cstddef>
#include <type_traits>

#include "tables/EventListing.h"
#include "tables/MoonColumns.h"
#include "tables/Quoting.h"
#include "tables/SkyColumns.h"
#include "tables/UsageError.h"

namespace jupiter::tables {
namespace {

using timekeeping::deltat::deltaTSourceName;

// The physical ephemeris of an instant, for any row that holds one.
template <class Row>
constexpr std::array<Column<Row>, 19> ephemerisOfTheInstant() {
    using K = ColumnKind;
    // clang-format off
    return {{
        instantColumn<Row>("the instant, ISO 8601: UTC, or with --zone on that zone's clock with its offset"),
        {"delta_t", "TT - UT used, seconds", K::number, 3, 7,
         [](const Row& r) { return r.terrestrialMinusUniversal.seconds; }, nullptr},
        {"delta_t_source", "where TT - UT came from: leap-seconds, espenak-meeus-2006 or given", K::text, 0, 18, nullptr,
         [](std::string& out, const Row& r) { out += deltaTSourceName(r.terrestrialMinusUniversal.source); }},
        positionSourceColumn<Row>("what answered for the positions: de431, de431-barycentre, moshier or short-series",
                                  true),
        {"cm1", "central meridian, System I, degrees", K::number, 2, 6,
         [](const Row& r) { return r.quantities.centralMeridian(MeridianSystem::I); }, nullptr},
        {"cm2", "central meridian, System II, degrees", K::number, 2, 6,
         [](const Row& r) { return r.quantities.centralMeridian(MeridianSystem::II); }, nullptr},
        {"cm3", "central meridian, System III (1965), degrees", K::number, 2, 6,
         [](const Row& r) { return r.quantities.centralMeridian(MeridianSystem::III); }, nullptr},
        {"cm1_lit", "System I meridian of the illuminated disk, degrees", K::number, 2, 7,
         [](const Row& r) { return r.quantities.litCentralMeridian(MeridianSystem::I); }, nullptr},
        {"cm2_lit", "System II meridian of the illuminated disk, degrees", K::number, 2, 7,
         [](const Row& r) { return r.quantities.litCentralMeridian(MeridianSystem::II); }, nullptr},
        {"cm3_lit", "System III meridian of the illuminated disk, degrees", K::number, 2, 7,
         [](const Row& r) { return r.quantities.litCentralMeridian(MeridianSystem::III); }, nullptr},
        {"pa", "position angle of the axis, degrees", K::number, 2, 6,
         [](const Row& r) { return r.quantities.report.axisPositionAngle; }, nullptr},
        {"de", "planetocentric declination of the Earth, degrees", K::number, 2, 5,
         [](const Row& r) { return r.quantities.report.earthDeclination; }, nullptr},
        {"ds", "planetocentric declination of the Sun, degrees", K::number, 2, 5,
         [](const Row& r) { return r.quantities.sunDeclinationDegrees; }, nullptr},
        {"diameter", "equatorial diameter, arc seconds", K::number, 1, 8,
         [](const Row& r) { return r.quantities.report.angularDiameter; }, nullptr},
        {"phase", "illuminated fraction of the disk", K::number, 3, 5,
         [](const Row& r) { return r.quantities.report.phase; }, nullptr},
        {"phase_angle", "phase angle Sun-Jupiter-Earth, degrees", K::number, 2, 11,
         [](const Row& r) { return r.quantities.report.phaseAngle; }, nullptr},
        {"magnitude", "visual magnitude", K::number, 1, 9,
         [](const Row& r) { return r.quantities.report.magnitude; }, nullptr},
        {"distance", "distance from the Earth, AU", K::number, 4, 8,
         [](const Row& r) { return r.quantities.report.earthJupiterDistance; }, nullptr},
        {"light_time", "light time from Jupiter to the Earth, minutes", K::number, 2, 10,
         [](const Row& r) { return r.quantities.lightTimeMinutes; }, nullptr},
    }};
    // clang-format on
}

// Every column of an instant, for any row that holds one.
template <class Row>
constexpr auto instantColumns() {
    // The order of the arguments is the order of the columns in the table, and so in the --help
    // hint and in the default listings. The length of the array follows from the three tables, so
    // a column added to one of them needs no change here.
    return concatenate(ephemerisOfTheInstant<Row>(), skyOfTheInstant<Row>(), moonColumns<Row>());
}

// A transit row's own two columns.
constexpr std::array<Column<TransitRow>, 2> ofTheTransit{{
    {"system", "rotation system of a transit: I, II or III", ColumnKind::text, 0, 6, nullptr,
     [](std::string& out, const TransitRow& r) { out += systemName(r.system); }},
    {"longitude", "the longitude that transits, drifted to the time, degrees", ColumnKind::number, 2, 9,
     [](const TransitRow& r) { return r.longitudeDegrees; }, nullptr},
}};

// The four tables are constants of static storage, so the spans handed out below stay valid for
// the whole run.
constexpr auto ephemerisTable = instantColumns<EphemerisRow>();
// The two columns of a transit come after those shared with the ephemeris listing, so the shared
// columns keep the same places in both.
constexpr auto transitTable = concatenate(instantColumns<TransitRow>(), ofTheTransit);
// The defaults are tables of their own that leave out the sky's and the moons' columns altogether.
// A column added to ephemerisOfTheInstant therefore enters the default listings too, while one
// added to the other two tables can only be chosen by name.
constexpr auto ephemerisDefaults = ephemerisOfTheInstant<EphemerisRow>();
constexpr auto transitDefaults = concatenate(ephemerisOfTheInstant<TransitRow>(), ofTheTransit);

// Lists the default columns alone, to keep an error message short, and notes whether others were
// left out. For the events this gives "utc,moon,event,visible,moon_source and more (--help lists
// them)", because position_source is not written by default. A table with defaults only gets no
// such ending.
template <class Row>
std::string namesOf(std::span<const Column<Row>> table) {
    std::string names;
    bool more = false;
    for (const Column<Row>& column : table) {
        // The comma goes before each name but the first, so none is left at the end.
        if (column.byDefault) names += (names.empty() ? "" : ",") + std::string(column.name);
        more = more || !column.byDefault;
    }
    return more ? names + " and more (--help lists them)" : names;
}

// Why a name is not a column of this listing.
template <class Row>
[[noreturn]] void refuseName(std::string_view name, std::span<const Column<Row>> table) {
    // The hint serves the ephemeris listing, where "system" or "longitude" is a real column of the
    // wrong listing. In a transit listing the name has already been sought in this same table, so
    // the test fails. Events are left out because they lack most of the transit table's columns:
    // "cm1" would be said to belong to a transit listing although the ephemeris listing has it
    // too.
    if (!std::is_same_v<Row, EventRow> && findColumn(transitTable, name))
        throw UsageError("--columns: " + quoted(name) + " belongs to a transit listing (--transit)");
    // Reached for every name that got no hint, so the function never returns, as its attribute
    // promises.
    throw UsageError("--columns: unknown column " + quoted(name) + "; the columns are " + namesOf(table));
}

// Joins the shared list parser to this file's error messages. An empty entry, such as the one
// after the comma in "cm1,", is looked up like any other name.
template <class Row>
std::vector<Column<Row>> select(std::string_view list, std::span<const Column<Row>> table) {
    // selectColumns dereferences its search result right after calling this function, so the
    // function must throw and never return.
    return selectColumns(list, table, [table](std::string_view name) { refuseName(name, table); });
}

}  // namespace

// The full tables, whose columns can be named in --columns; the two functions after them give the
// shorter tables used when nothing is named.
std::span<const Column<EphemerisRow>> ephemerisColumns() { return ephemerisTable; }
std::span<const Column<TransitRow>> transitColumns() { return transitTable; }
std::span<const Column<EphemerisRow>> defaultEphemerisColumns() { return ephemerisDefaults; }
std::span<const Column<TransitRow>> defaultTransitColumns() { return transitDefaults; }

// The result holds copies of the table's entries in the order of the list. Their names come from
// the table and not from the argument, so the list need not outlive the call.
std::vector<Column<EphemerisRow>> selectEphemerisColumns(std::string_view list) {
    // The row type is spelled out because it cannot be deduced through the conversion from an
    // array to a span.
    return select<EphemerisRow>(list, ephemerisTable);
}

std::vector<Column<TransitRow>> selectTransitColumns(std::string_view list) {
    return select<TransitRow>(list, transitTable);
}

// The event table lives with its listing and is reached through eventColumns(). The whole table is
// searched, so position_source can be chosen here although it is not a default; the listing then
// looks up Jupiter's place for each row it writes.
std::vector<Column<EventRow>> selectEventColumns(std::string_view list) {
    return select<EventRow>(list, eventColumns());
}

}  // namespace jupiter::tables
