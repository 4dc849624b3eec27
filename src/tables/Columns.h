// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of a table: one name for the text header, the CSV header row
// and the JSON keys, and how each value is read from a row and printed.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableRow.h"

namespace jupiter::tables {

enum class ColumnKind { text, number };

struct Column {
    std::string_view name;
    std::string_view meaning;  // with the unit, for --help
    ColumnKind kind = ColumnKind::number;
    int decimals = 0;          // in text and CSV
    int textWidth = 0;         // typical printed width in the text table
    bool transitOnly = false;  // only a transit listing has it
    double (*number)(const TableRow&) = nullptr;
    void (*appendText)(std::string& out, const TableRow&) = nullptr;
};

// Every column in the default order.
std::span<const Column> allColumns();

// The columns named in a comma-separated list, in its order; throws
// UsageError for an unknown name, a name given twice (JSON keys are unique),
// or a transit column outside a transit listing.
std::vector<Column> selectColumns(std::string_view commaSeparatedNames, bool transitListing);
std::vector<Column> defaultColumns(bool transitListing);

// Appends `value` with a fixed number of decimals, correctly rounded from the
// exact binary value, as std::to_chars writes it; "-0.00" only for a negative
// value that rounds to zero.
void appendFixed(std::string& out, double value, int decimals);

// Appends a value as text and CSV show it: fixed decimals, or the column's text.
void appendRounded(std::string& out, const Column& column, const TableRow& row);
// Appends a value as JSON shows it: the shortest form that reads back to the
// same double, or a quoted string.
void appendJson(std::string& out, const Column& column, const TableRow& row);

}  // namespace jupiter::tables
