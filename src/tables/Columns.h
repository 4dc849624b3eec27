// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of each listing: one name for the text header, the CSV header
// row and the JSON keys, and how each value is read from a row. Numbers are
// read unrounded; the writers round them for text and CSV.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Rows.h"

namespace jupiter::tables {

enum class ColumnKind { text, number, flag };

template <class Row>
struct Column {
    std::string_view name;
    std::string_view meaning;  // with the unit, for --help
    ColumnKind kind = ColumnKind::number;
    int decimals = 0;   // in text and CSV
    int textWidth = 0;  // typical printed width in the text table
    double (*number)(const Row&) = nullptr;
    void (*appendText)(std::string& out, const Row&) = nullptr;
    bool (*flag)(const Row&) = nullptr;  // true or false
    RowParts needs{};                    // what the row must compute for it beyond the physical ephemeris
    bool byDefault = true;               // written when no --columns chooses
};

// The columns of several tables one after another, as one table.
template <class Row, std::size_t... Sizes>
constexpr auto concatenate(const std::array<Column<Row>, Sizes>&... tables) {
    std::array<Column<Row>, (Sizes + ...)> all{};
    std::size_t next = 0;
    ((std::copy(tables.begin(), tables.end(), all.begin() + static_cast<std::ptrdiff_t>(next)), next += Sizes), ...);
    return all;
}

// Every column of a listing, in the default order.
std::span<const Column<EphemerisRow>> ephemerisColumns();
std::span<const Column<TransitRow>> transitColumns();

// The columns written when no --columns chooses.
template <class Row>
std::vector<Column<Row>> defaultColumns(std::span<const Column<Row>> table) {
    std::vector<Column<Row>> chosen;
    for (const Column<Row>& column : table)
        if (column.byDefault) chosen.push_back(column);
    return chosen;
}

// What the rows must compute for these columns.
template <class Row>
RowParts partsNeeded(std::span<const Column<Row>> columns) {
    RowParts parts;
    for (const Column<Row>& column : columns) {
        parts.moons = parts.moons || column.needs.moons;
        parts.radioSource = parts.radioSource || column.needs.radioSource;
    }
    return parts;
}

// The columns named in a comma-separated list, in its order; throws
// UsageError for an unknown name, a name given twice (JSON keys are unique),
// or a column of another listing.
std::vector<Column<EphemerisRow>> selectEphemerisColumns(std::string_view commaSeparatedNames);
std::vector<Column<TransitRow>> selectTransitColumns(std::string_view commaSeparatedNames);

}  // namespace jupiter::tables
