// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TableWriter.h"

#include <algorithm>

#include "tables/OutputFailure.h"

namespace jupiter::tables {
namespace {

// Formats a listing as text, CSV or JSON and sends it to a stream in large pieces. The calls go in
// order: writeHeader, writeRow for each row, then writeEnd, which closes the JSON array and sends
// what is left. All output gathers in pending_, and firstRow_ tells the JSON code whether a
// separator is due.
constexpr const char* csvLineEnd = "\r\n";  // RFC 4180
constexpr const char* columnGap = "  ";
// Whole rows are gathered up to this many bytes and written together.
constexpr std::size_t flushThreshold = 1 << 16;

std::string padLeft(const std::string& text, std::size_t width) {
    // Text wider than the column is kept whole, never cut.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string csvField(const std::string& text) {
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(text.begin(), text.end(), special)) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside the field is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

TableWriter::TableWriter(std::ostream& out, OutputFormat format, std::vector<Column> columns)
    : out_(out), format_(format), columns_(std::move(columns)) {
    // A column is at least as wide as its heading: a name of 10 letters over a textWidth of 7
    // gives 10.
    for (const Column& column : columns_)
        widths_.push_back(std::max(column.name.size(), static_cast<std::size_t>(column.textWidth)));
}

void TableWriter::put(const std::string& text) {
    pending_ += text;
    if (pending_.size() >= flushThreshold) flush();
}

void TableWriter::flush() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    out_.flush();
    pending_.clear();
    // Tested after the stream's own flush, so that an error which shows only then is caught too.
    // pending_ is already empty, so the failed bytes are not sent again.
    if (!out_) throw OutputFailure("cannot write the output");
}

void TableWriter::writeHeader() {
    if (format_ == OutputFormat::json) {
        // JSON has no heading row; each object carries the column names itself.
        put("[");
        return;
    }
    std::string line;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::string name(columns_[i].name);
        switch (format_) {
            case OutputFormat::text:
                if (i) line += columnGap;
                line += padLeft(name, widths_[i]);
                break;
            case OutputFormat::csv:
                if (i) line += ',';
                line += csvField(name);
                break;
            case OutputFormat::json: break;
        }
    }
    line += format_ == OutputFormat::csv ? csvLineEnd : "\n";
    put(line);
}

void TableWriter::appendRow(std::string& line, const TableRow& row) const {
    // The comma goes before every row but the first, so the array never ends in a stray one.
    if (format_ == OutputFormat::json) line += firstRow_ ? "\n{" : ",\n{";
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        switch (format_) {
            case OutputFormat::text: {
                if (i) line += columnGap;
                const std::size_t start = line.size();
                appendRounded(line, column, row);
                const std::size_t length = line.size() - start;
                // Padding is inserted before the value already written, which aligns it to the
                // right without a temporary string.
                if (length < widths_[i]) line.insert(start, widths_[i] - length, ' ');
                break;
            }
            case OutputFormat::csv:
                if (i) line += ',';
                if (column.kind == ColumnKind::text) {
                    const std::size_t start = line.size();
                    appendRounded(line, column, row);
                    // Whether quotes are needed is known only once the text is formed, so it is
                    // written, then replaced by its quoted form.
                    const std::string field = csvField(line.substr(start));
                    line.replace(start, line.npos, field);
                } else {
                    appendRounded(line, column, row);  // digits, a point and a sign need no quotes
                }
                break;
            case OutputFormat::json:
                if (i) line += ',';
                line += '"';
                line += column.name;
                line += "\":";
                appendJson(line, column, row);
                break;
        }
    }
    switch (format_) {
        case OutputFormat::text: line += '\n'; break;
        case OutputFormat::csv: line += csvLineEnd; break;
        case OutputFormat::json: line += '}'; break;
    }
}

void TableWriter::writeRow(const TableRow& row) {
    appendRow(pending_, row);
    firstRow_ = false;
    // Tested only after a whole row, so a piece may run past the threshold by part of a row.
    if (pending_.size() >= flushThreshold) flush();
}

void TableWriter::writeEnd() {
    // With no rows this gives [] on one line.
    if (format_ == OutputFormat::json) put(firstRow_ ? "]\n" : "\n]\n");
    flush();
}

}  // namespace jupiter::tables
