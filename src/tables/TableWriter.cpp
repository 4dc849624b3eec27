#include "tables/TableWriter.h"

#include <algorithm>

#include "tables/OutputFailure.h"

namespace jupiter::tables {
namespace {

constexpr const char* csvLineEnd = "\r\n";  // RFC 4180
constexpr const char* columnGap = "  ";
// Whole rows are gathered up to this many bytes and written together.
constexpr std::size_t flushThreshold = 1 << 16;

std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

TableWriter::TableWriter(std::ostream& out, OutputFormat format, std::vector<Column> columns)
    : out_(out), format_(format), columns_(std::move(columns)) {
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
    if (!out_) throw OutputFailure("cannot write the output");
}

void TableWriter::writeHeader() {
    std::string line;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::string name(columns_[i].name);
        switch (format_) {
            case OutputFormat::text: line += (i ? columnGap : "") + padLeft(name, widths_[i]); break;
            case OutputFormat::csv: line += (i ? "," : "") + csvField(name); break;
            case OutputFormat::json: break;
        }
    }
    switch (format_) {
        case OutputFormat::text: line += "\n"; break;
        case OutputFormat::csv: line += csvLineEnd; break;
        case OutputFormat::json: line = "["; break;
    }
    put(line);
}

std::string TableWriter::formatRow(const TableRow& row) const {
    std::string line;
    if (format_ == OutputFormat::json) line = firstRow_ ? "\n{" : ",\n{";
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        switch (format_) {
            case OutputFormat::text: line += (i ? columnGap : "") + padLeft(formatRounded(column, row), widths_[i]); break;
            case OutputFormat::csv: line += (i ? "," : "") + csvField(formatRounded(column, row)); break;
            case OutputFormat::json:
                line += (i ? "," : "") + ("\"" + std::string(column.name) + "\":") + formatJson(column, row);
                break;
        }
    }
    switch (format_) {
        case OutputFormat::text: line += "\n"; break;
        case OutputFormat::csv: line += csvLineEnd; break;
        case OutputFormat::json: line += "}"; break;
    }
    return line;
}

void TableWriter::writeRow(const TableRow& row) {
    put(formatRow(row));
    firstRow_ = false;
}

void TableWriter::writeEnd() {
    if (format_ == OutputFormat::json) put(firstRow_ ? "]\n" : "\n]\n");
    flush();
}

}  // namespace jupiter::tables
