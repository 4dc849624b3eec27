// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of each listing: one name for the text header, the CSV header
// row and the JSON keys, and how each value is read from a row. Numbers are
// read unrounded; the writers round them for text and CSV.
#include <algorithm>
#include <array>
#include <cstddef>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Quoting.h"
#include "tables/Rows.h"
#include "tables/UsageError.h"

namespace jupiter::tables {

enum class ColumnKind { text, number, flag };

// A text column that appends nothing for a row has no value there: the
// writers show that in their own way (Formats.h).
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

// The column named `name` among `columns`, or none.
template <class Columns>
auto findColumn(const Columns& columns, std::string_view name) {
    const auto found = std::ranges::find(columns, name, &std::ranges::range_value_t<Columns>::name);
    return found == std::ranges::end(columns) ? nullptr : &*found;
}

// The names of a table's columns, separated by commas.
template <class Row>
std::string columnNames(std::span<const Column<Row>> table) {
    std::string names;
    for (const Column<Row>& column : table) {
        if (!names.empty()) names += ',';
        names += column.name;
    }
    return names;
}

// The columns named in a comma-separated list, in its order, out of `table`:
// `unknown(name)` throws for a name that is not in it, and a name given twice
// is refused (JSON keys are unique).
template <class Row, class Unknown>
std::vector<Column<Row>> selectColumns(std::string_view list, std::span<const Column<Row>> table, Unknown&& unknown) {
    std::vector<Column<Row>> chosen;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view name = list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
        const Column<Row>* found = findColumn(table, name);
        if (!found) unknown(name);
        if (findColumn(chosen, name)) throw UsageError("--columns: " + quoted(name) + " is named twice");
        chosen.push_back(*found);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return chosen;
}

// The column of the instant: every listing of instants has it.
inline constexpr std::string_view instantColumnName = "utc";

// The columns that several listings share, for any row with the members they
// read; `meaning` says what the listing's rows hold.

// The row's instant on the listing's clock, or in UTC when the row has no way
// of writing times.
template <class Row>
void appendInstantOf(std::string& out, const Row& row) {
    if (row.times)
        appendListedTime(out, row.utc, *row.times);
    else
        timekeeping::appendInstant(out, row.utc);
}

template <class Row>
constexpr Column<Row> instantColumn(std::string_view meaning) {
    return {instantColumnName, meaning, ColumnKind::text, 0, 20, nullptr, appendInstantOf<Row>};
}

// What answered for Jupiter's place.
template <class Row>
constexpr Column<Row> positionSourceColumn(std::string_view meaning, bool byDefault) {
    return {"position_source", meaning, ColumnKind::text, 0, 15, nullptr,
            [](std::string& out, const Row& r) { out += r.positionSource; }, nullptr, {}, byDefault};
}

// What answered for the moons.
template <class Row>
constexpr Column<Row> moonSourceColumn(RowParts needs, bool byDefault) {
    return {"moon_source", "what answered for the moons: jpl-satellites or L1.2", ColumnKind::text, 0, 14, nullptr,
            [](std::string& out, const Row& r) { out += r.moonSource; }, nullptr, needs, byDefault};
}

// Every column of a listing, in the default order.
std::span<const Column<EphemerisRow>> ephemerisColumns();
std::span<const Column<TransitRow>> transitColumns();

// The columns a listing writes when none are named: every column of its table
// but those of Jupiter's place in the sky, so that what scripts read of the
// default listings stays as it was before the sky columns came.
std::span<const Column<EphemerisRow>> defaultEphemerisColumns();
std::span<const Column<TransitRow>> defaultTransitColumns();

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
