// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the rows of one listing in one format. Each row is formed in full
// before any of it is written, and whole rows are gathered and written
// together, so that neither a failure nor an interrupt leaves half a row
// behind.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tables/Columns.h"
#include "tables/Formats.h"
#include "tables/OutputSink.h"

namespace jupiter::tables {

// A number that is not finite arose: never written, reported with status 1.
class NonFiniteValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Row>
class TableWriter {
public:
    TableWriter(OutputSink& sink, OutputFormat format, std::vector<Column<Row>> columns)
        : sink_(sink), format_(makeFormat(format)), columns_(std::move(columns)) {}

    void writeHeader() {
        std::vector<Heading> headings;
        for (const Column<Row>& column : columns_) headings.push_back({column.name, column.textWidth});
        format_->header(pending_, headings);
        flushWhenFull();
    }

    void writeRow(const Row& row) {
        const std::size_t start = pending_.size();
        format_->beginRow(pending_);
        for (const Column<Row>& column : columns_) {
            if (column.kind == ColumnKind::number) {
                const double value = column.number(row);
                if (!std::isfinite(value)) {
                    pending_.resize(start);
                    flush();
                    throw NonFiniteValue("the column " + std::string(column.name) + " is not a finite number at " +
                                         timekeeping::formatInstant(row.utc));
                }
                format_->number(pending_, value, column.decimals);
            } else if (column.kind == ColumnKind::flag) {
                format_->flag(pending_, column.flag(row));
            } else {
                text_.clear();
                column.appendText(text_, row);
                if (text_.empty())
                    format_->missing(pending_);
                else
                    format_->text(pending_, text_);
            }
        }
        format_->endRow(pending_);
        flushWhenFull();
    }

    // Writes the end of the listing and everything gathered.
    void writeEnd() {
        format_->end(pending_);
        flush();
    }

    // Writes the whole rows gathered so far.
    void flush() {
        sink_.write(pending_);
        pending_.clear();
    }

private:
    // Whole rows are gathered up to this many bytes and written together.
    static constexpr std::size_t flushThreshold = 1 << 16;

    void flushWhenFull() {
        if (pending_.size() >= flushThreshold) flush();
    }

    OutputSink& sink_;
    std::unique_ptr<RowFormat> format_;
    std::vector<Column<Row>> columns_;
    std::string pending_, text_;
};

}  // namespace jupiter::tables
