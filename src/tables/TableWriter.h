// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes rows as an aligned text table, as CSV (RFC 4180) or as a JSON array.
// Each row is formed in full before it is written, so a failure never leaves
// half a row behind.
#include <ostream>
#include <string>
#include <vector>

#include "tables/Columns.h"

namespace jupiter::tables {

enum class OutputFormat { text, csv, json };

class TableWriter {
public:
    TableWriter(std::ostream& out, OutputFormat format, std::vector<Column> columns);
    void writeHeader();
    void writeRow(const TableRow& row);
    void writeEnd();  // also writes what is gathered

    // Appends one row as it will be written, line end included.
    void appendRow(std::string& out, const TableRow& row) const;

private:
    void put(const std::string& text);
    void flush();

    std::ostream& out_;
    OutputFormat format_;
    std::vector<Column> columns_;
    std::vector<std::size_t> widths_;
    std::string pending_;
    bool firstRow_ = true;
};

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a
// line break, with quotes doubled.
std::string csvField(const std::string& text);

}  // namespace jupiter::tables
