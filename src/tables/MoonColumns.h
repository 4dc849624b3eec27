// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moons' columns, for any row of instants: the four moons' X, Y, Z and
// their shadows' X, Y in Jupiter equatorial radii (MoonGeometry.h), Io's
// phase, the radio source region and the moons' source. None is written by
// default, and the rows compute the moons only when one is asked for.
#include <array>

#include "ephemeris/moons/Moon.h"
#include "ephemeris/moons/MoonGeometry.h"
#include "tables/Columns.h"

namespace jupiter::tables {

namespace moon_columns {

using ephemeris::moons::Moon;
using ephemeris::moons::MoonView;

template <class Row, Moon M, double MoonView::*Field>
double value(const Row& row) {
    return row.moons[ephemeris::moons::index(M)].*Field;
}

inline constexpr RowParts needsMoons{.moons = true};

// A coordinate of a moon, to 4 decimals (7 km) as Meeus gives them.
template <class Row, Moon M, double MoonView::*Field>
constexpr Column<Row> coordinate(std::string_view name, std::string_view meaning) {
    return {name, meaning, ColumnKind::number, 4, 8, &value<Row, M, Field>, nullptr, nullptr, needsMoons, false};
}

}  // namespace moon_columns

template <class Row>
constexpr std::array<Column<Row>, 23> moonColumns() {
    using namespace moon_columns;
    using K = ColumnKind;
    using V = MoonView;
    constexpr Moon I = Moon::io, E = Moon::europa, G = Moon::ganymede, C = Moon::callisto;
    // clang-format off
    return {{
        coordinate<Row, I, &V::x>("io_x", "Io west of Jupiter's centre along its equator, equatorial radii"),
        coordinate<Row, I, &V::y>("io_y", "Io towards Jupiter's north pole, equatorial radii"),
        coordinate<Row, I, &V::z>("io_z", "Io behind Jupiter's centre, away from the Earth, equatorial radii"),
        coordinate<Row, E, &V::x>("europa_x", "Europa west, as io_x"),
        coordinate<Row, E, &V::y>("europa_y", "Europa north, as io_y"),
        coordinate<Row, E, &V::z>("europa_z", "Europa behind, as io_z"),
        coordinate<Row, G, &V::x>("ganymede_x", "Ganymede west, as io_x"),
        coordinate<Row, G, &V::y>("ganymede_y", "Ganymede north, as io_y"),
        coordinate<Row, G, &V::z>("ganymede_z", "Ganymede behind, as io_z"),
        coordinate<Row, C, &V::x>("callisto_x", "Callisto west, as io_x"),
        coordinate<Row, C, &V::y>("callisto_y", "Callisto north, as io_y"),
        coordinate<Row, C, &V::z>("callisto_z", "Callisto behind, as io_z"),
        coordinate<Row, I, &V::shadowX>("io_shadow_x", "Io's shadow on the plane through Jupiter's centre, as io_x"),
        coordinate<Row, I, &V::shadowY>("io_shadow_y", "Io's shadow, as io_y"),
        coordinate<Row, E, &V::shadowX>("europa_shadow_x", "Europa's shadow, as io_x"),
        coordinate<Row, E, &V::shadowY>("europa_shadow_y", "Europa's shadow, as io_y"),
        coordinate<Row, G, &V::shadowX>("ganymede_shadow_x", "Ganymede's shadow, as io_x"),
        coordinate<Row, G, &V::shadowY>("ganymede_shadow_y", "Ganymede's shadow, as io_y"),
        coordinate<Row, C, &V::shadowX>("callisto_shadow_x", "Callisto's shadow, as io_x"),
        coordinate<Row, C, &V::shadowY>("callisto_shadow_y", "Callisto's shadow, as io_y"),
        {"io_phase", "Io's phase from superior geocentric conjunction, degrees (90 near eastern elongation)",
         K::number, 2, 8, &value<Row, I, &V::phaseDegrees>, nullptr, nullptr, needsMoons, false},
        {"radio_source", "the radio source region (--radio-sources) that holds cm3 and io_phase, or none",
         K::text, 0, 12, nullptr, [](std::string& out, const Row& r) { out += r.radioSource; }, nullptr,
         {.moons = true, .radioSource = true}, false},
        moonSourceColumn<Row>(needsMoons, false),
    }};
    // clang-format on
}

// The twelve X, Y, Z that --moons adds.
inline constexpr std::size_t moonCoordinateCount = 12;

}  // namespace jupiter::tables
