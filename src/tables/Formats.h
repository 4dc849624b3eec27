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

class RowFormat {
public:
    virtual ~RowFormat() = default;
    virtual void header(std::string& out, std::span<const Heading> headings) = 0;
    virtual void beginRow(std::string& out) = 0;
    // The value of the next column, rounded to `decimals` where the format rounds.
    virtual void number(std::string& out, double value, int decimals) = 0;
    virtual void text(std::string& out, std::string_view value) = 0;
    // A value the row does not have: "-" in text, an empty field in CSV, null in JSON.
    virtual void missing(std::string& out) = 0;
    // true or false: words in text and CSV, JSON's own values there.
    virtual void flag(std::string& out, bool value) { text(out, value ? "true" : "false"); }
    virtual void endRow(std::string& out) = 0;
    virtual void end(std::string& out) = 0;
};

std::unique_ptr<RowFormat> makeFormat(OutputFormat format);

// Appends a field as RFC 4180 writes it: quoted when it holds a comma, a
// quote or a line break, with quotes doubled.
void appendCsvField(std::string& out, std::string_view text);

}  // namespace jupiter::tables
