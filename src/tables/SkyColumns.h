// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of Jupiter's place in the sky, for any row that holds
// SkyValues: alt, az and sun_alt, which need the observer's site, and ra, dec
// and elongation, which do not.
#include <array>
#include <span>
#include <string_view>

#include "tables/Columns.h"
#include "tables/SkyValues.h"

namespace jupiter::tables {

namespace skyColumn {
inline constexpr std::string_view altitude = "alt", azimuth = "az", sunAltitude = "sun_alt";
inline constexpr std::string_view rightAscension = "ra", declination = "dec", elongation = "elongation";
}  // namespace skyColumn

template <class Row>
constexpr std::array<Column<Row>, 6> skyOfTheInstant() {
    using K = ColumnKind;
    // Written only when named: what scripts read of the default listings
    // stays as it was before these columns came.
    // clang-format off
    return {{
        {skyColumn::altitude, "Jupiter's altitude seen from the site, with the refraction, degrees", K::number, 2, 6,
         [](const Row& r) { return r.sky.altitudeDegrees; }, nullptr, nullptr, {}, false},
        {skyColumn::azimuth, "Jupiter's azimuth from north through east, degrees", K::number, 2, 6,
         [](const Row& r) { return r.sky.azimuthDegrees; }, nullptr, nullptr, {}, false},
        {skyColumn::sunAltitude, "the Sun's altitude at the site, geometric (as twilight is defined), degrees", K::number, 2, 6,
         [](const Row& r) { return r.sky.sunAltitudeDegrees; }, nullptr, nullptr, {}, false},
        {skyColumn::rightAscension, "Jupiter's apparent right ascension of date, hours", K::number, 4, 7,
         [](const Row& r) { return r.sky.rightAscensionHours; }, nullptr, nullptr, {}, false},
        {skyColumn::declination, "Jupiter's apparent declination of date, degrees", K::number, 3, 7,
         [](const Row& r) { return r.sky.declinationDegrees; }, nullptr, nullptr, {}, false},
        {skyColumn::elongation, "Jupiter's angle from the Sun, east positive, degrees", K::number, 2, 7,
         [](const Row& r) { return r.sky.elongationDegrees; }, nullptr, nullptr, {}, false},
    }};
    // clang-format on
}

// What of the sky the named columns need.
SkyNeeds skyNeedsOf(std::span<const std::string_view> columnNames);

// Whether the column needs the observer's site.
bool needsSite(std::string_view columnName);

// Whether any of the named columns needs the physical quantities: every
// column of an instant does but its time, TT - UT and the sky's.
bool needPhysicalQuantities(std::span<const std::string_view> columnNames);

}  // namespace jupiter::tables
