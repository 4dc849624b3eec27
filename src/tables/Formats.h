// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three output formats, each behind the same interface: an aligned text
// table, CSV (RFC 4180) and a JSON array of objects. A format appends to the
// text being gathered; it knows columns only by their headings.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jupiter::tables {

enum class OutputFormat { text, csv, json };

struct Heading {
    std::string_view name;
    int textWidth = 0;  // the typical width of the values, for the text table
};

// A listing is written in blocks of rows, each formatted on its own (by the
// thread that computed it) and joined in order: a format that writes the
// rows of a block only is given the headings without writing them, and
// begins each block as if it began the listing.
class RowFormat {
public:
    virtual ~RowFormat() = default;
    // Takes the headings and writes the header.
    virtual void header(std::string& out, std::span<const Heading> headings) = 0;
    // Takes the headings, for a format that writes only rows.
    virtual void takeHeadings(std::span<const Heading> headings) = 0;
    // The next row is the first of a block.
    virtual void startBlock() {}
    // What goes between the last row of a block and the first of the next.
    virtual void joinBlocks(std::string&) {}
    virtual void beginRow(std::string& out) = 0;
    // The value of the next column, rounded to `decimals` where the format rounds.
    virtual void number(std::string& out, double value, int decimals) = 0;
    virtual void text(std::string& out, std::string_view value) = 0;
    // A text value that the caller appends to `out` itself, between
    // beginText, which returns where the value starts, and endText, which
    // makes it a field as text() does, without a copy; where nothing was
    // appended, the row has no value there: "-" in text, an empty field in
    // CSV, null in JSON.
    virtual std::size_t beginText(std::string& out) = 0;
    virtual void endText(std::string& out, std::size_t valueStart) = 0;
    // true or false: words in text and CSV, JSON's own values there.
    virtual void flag(std::string& out, bool value) { text(out, value ? "true" : "false"); }
    virtual void endRow(std::string& out) = 0;
    // The end of the listing, after `anyRow` or none.
    virtual void end(std::string& out, bool anyRow) = 0;
};

std::unique_ptr<RowFormat> makeFormat(OutputFormat format);

// Appends a field as RFC 4180 writes it: quoted when it holds a comma, a
// quote or a line break, with quotes doubled.
void appendCsvField(std::string& out, std::string_view text);
// Whether RFC 4180 quotes the field.
bool needsQuotes(std::string_view text);

}  // namespace jupiter::tables
