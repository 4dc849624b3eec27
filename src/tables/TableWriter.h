// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the rows of one listing in one format into the blocks of the
// listing (Block.h). Each row is formed in full before the next: a value
// that cannot be written leaves the block as it was before the row, so that
// neither a failure nor an interrupt leaves half a row behind. The rows go
// straight into the block's buffer, which keeps its memory from one block to
// the next: a row costs no allocation once the first blocks have been formed.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tables/Block.h"
#include "tables/Columns.h"
#include "tables/Formats.h"

namespace jupiter::tables {

// A number that is not finite arose: never written, reported with status 1.
class NonFiniteValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The headings of a listing's columns, for its formats.
template <class Row>
std::vector<Heading> headingsOf(const std::vector<Column<Row>>& columns) {
    std::vector<Heading> headings;
    for (const Column<Row>& column : columns) headings.push_back({column.name, column.textWidth});
    return headings;
}

template <class Row>
class RowWriter {
public:
    RowWriter(OutputFormat format, std::vector<Column<Row>> columns)
        : format_(makeFormat(format)), columns_(std::move(columns)) {
        format_->takeHeadings(headingsOf(columns_));
    }

    // The next row begins a block.
    void startBlock() { format_->startBlock(); }

    // Appends the row to the block; throws NonFiniteValue, or what a column
    // threw, with the block as it was before the row.
    void writeRow(Block& block, const Row& row) {
        std::string& out = block.bytes;
        const std::size_t start = out.size();
        try {
            appendRow(out, row);
        } catch (...) {
            out.resize(start);
            throw;
        }
        block.rowEnds.push_back(out.size());
    }

private:
    void appendRow(std::string& out, const Row& row) {
        format_->beginRow(out);
        for (const Column<Row>& column : columns_) {
            if (column.kind == ColumnKind::number) {
                const double value = column.number(row);
                if (!std::isfinite(value))
                    throw NonFiniteValue("the column " + std::string(column.name) + " is not a finite number at " +
                                         timekeeping::formatInstant(row.utc));
                format_->number(out, value, column.decimals);
            } else if (column.kind == ColumnKind::flag) {
                format_->flag(out, column.flag(row));
            } else {
                const std::size_t start = format_->beginText(out);
                column.appendText(out, row);
                format_->endText(out, start);
            }
        }
        format_->endRow(out);
    }

    std::unique_ptr<RowFormat> format_;
    std::vector<Column<Row>> columns_;
};

}  // namespace jupiter::tables
