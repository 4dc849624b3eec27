// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line says of the moons: the lists of --moon and --kind,
// and the twelve columns that --moons adds.
#include <span>
#include <string_view>
#include <vector>

#include "tables/EventListing.h"
#include "tables/MoonColumns.h"

namespace jupiter::tables {

// "io,europa": the moons named, each once; throws UsageError naming an
// unknown one.
ephemeris::moons::PerMoon<bool> parseMoonList(std::string_view commaSeparatedNames);
// "transit,eclipse": the kinds of events named, in the same way.
std::array<bool, events::allMoonEventKinds.size()> parseKindList(std::string_view commaSeparatedNames);

// The moons' X, Y and Z columns of `table` added to `columns`, those not
// there already, in the moons' order.
template <class Row>
void addMoonCoordinates(std::vector<Column<Row>>& columns, std::span<const Column<Row>> table) {
    const std::array<Column<Row>, 23> moons = moonColumns<Row>();
    for (std::size_t i = 0; i < moonCoordinateCount; ++i)
        if (!findColumn(columns, moons[i].name)) columns.push_back(*findColumn(table, moons[i].name));
}

}  // namespace jupiter::tables
