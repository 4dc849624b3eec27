// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/SkyColumns.h"

#include <algorithm>
#include <iterator>

namespace jupiter::tables {

// Works out from a listing's column names what its rows must have computed. skyNeedsOf raises a
// flag as soon as one column of its group is named and never lowers it, so order and duplicates do
// not matter. needsSite puts a single name through the same function, which keeps the rule in one
// place.
SkyNeeds skyNeedsOf(std::span<const std::string_view> columnNames) {
    SkyNeeds needs;
    for (std::string_view name : columnNames) {
        needs.horizon = needs.horizon || name == skyColumn::altitude || name == skyColumn::azimuth;
        needs.sunAltitude = needs.sunAltitude || name == skyColumn::sunAltitude;
        needs.equatorial = needs.equatorial || name == skyColumn::rightAscension || name == skyColumn::declination;
        needs.elongation = needs.elongation || name == skyColumn::elongation;
    }
    return needs;
}

// Names the columns that do without the quantities, so a column missing from the list counts as
// needing them: at worst they are computed for nothing. No columns at all give false.
bool needPhysicalQuantities(std::span<const std::string_view> columnNames) {
    constexpr std::string_view withoutThem[] = {instantColumnName, "delta_t", "delta_t_source",
                                                skyColumn::altitude, skyColumn::azimuth, skyColumn::sunAltitude,
                                                skyColumn::rightAscension, skyColumn::declination,
                                                skyColumn::elongation};
    for (std::string_view name : columnNames)
        if (std::find(std::begin(withoutThem), std::end(withoutThem), name) == std::end(withoutThem)) return true;
    return false;
}

bool needsSite(std::string_view columnName) {
    const std::string_view name[] = {columnName};
    return skyNeedsOf(name).site();
}

}  // namespace jupiter::tables
