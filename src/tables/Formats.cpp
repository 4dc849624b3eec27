// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "formatting/FixedDecimals.h"

namespace jupiter::tables {
namespace {

// Turns headings and row values into aligned text, CSV or JSON by appending to the caller's
// string. A row is beginRow, one field per column in heading order, then endRow. The formats keep
// their place in the row between these calls, so the order matters and one object can build only
// one row at a time. Text and JSON also look up each column by position, so they need the headings
// before the first field. CSV holds numbers back in its own buffer until a text field or the row's
// end, so the string may lack them in between.
constexpr std::string_view csvLineEnd = "\r\n";  // RFC 4180
constexpr std::string_view columnGap = "  ";
// The longest number JSON writes: a sign, 17 digits, a point and an exponent.
constexpr std::size_t jsonNumberBufferSize = 32;

// Right-aligned columns at least as wide as their names and typical values.
class TextFormat final : public RowFormat {
public:
    // The names go through text() like values, so they line up with the columns; the widths must
    // be known first, since align() reads them.
    void header(std::string& out, std::span<const Heading> headings) override {
        takeHeadings(headings);
        beginRow(out);
        for (const Heading& heading : headings) text(out, heading.name);
        endRow(out);
    }
    // A name of 3 characters with a textWidth of 20 gives a column of 20. textWidth must not be
    // negative, since the cast would turn it into a huge width.
    void takeHeadings(std::span<const Heading> headings) override {
        widths_.clear();
        for (const Heading& heading : headings)
            widths_.push_back(std::max(heading.name.size(), static_cast<std::size_t>(heading.textWidth)));
    }
    void beginRow(std::string&) override { column_ = 0; }
    void number(std::string& out, double value, int decimals) override {
        const std::size_t start = startField(out);
        formatting::appendFixed(out, value, decimals);
        align(out, start);
    }
    void text(std::string& out, std::string_view value) override {
        const std::size_t start = startField(out);
        out += value;
        align(out, start);
    }
    std::size_t beginText(std::string& out) override { return startField(out); }
    void endText(std::string& out, std::size_t valueStart) override {
        // The dash goes in before aligning, so it is padded like a value.
        if (out.size() == valueStart) out += '-';
        align(out, valueStart);
    }
    void endRow(std::string& out) override { out += '\n'; }
    void end(std::string&, bool) override {}

private:
    // The gap is written before the start is taken, so that align() pads between the gap and the
    // value.
    std::size_t startField(std::string& out) {
        if (column_ > 0) out += columnGap;
        return out.size();
    }
    // Pads on the left once the length is known: a value of 4 characters in a column of 8 gets 4
    // spaces before it. A longer value stays whole and pushes the rest of its row to the right.
    // Each field must come here exactly once, because this is what moves on to the next column,
    // and a row may not have more fields than headings.
    void align(std::string& out, std::size_t start) {
        const std::size_t length = out.size() - start, width = widths_[column_++];
        if (length < width) out.insert(start, width - length, ' ');
    }

    std::vector<std::size_t> widths_;
    std::size_t column_ = 0;
};

class CsvFormat final : public RowFormat {
public:
    void header(std::string& out, std::span<const Heading> headings) override {
        beginRow(out);
        for (const Heading& heading : headings) text(out, heading.name);
        endRow(out);
    }
    void takeHeadings(std::span<const Heading>) override {}
    void beginRow(std::string&) override {
        first_ = true;
        pendingLength_ = 0;
    }
    void number(std::string& out, double value, int decimals) override {
        // Digits, a point and a sign need no quotes. A run of numbers is
        // gathered here and appended at once.
        const char separator = first_ ? '\0' : ',';
        first_ = false;
        // The room is checked beforehand because the digits are written straight into the array.
        if (pendingLength_ + formatting::fixedFieldRoom <= pending_.size()) {
            char* const at = pending_.data() + pendingLength_;
            // On a null result pendingLength_ stays as it was, so nothing of the attempt counts
            // and the slower path writes the field, separator included.
            if (const char* end = formatting::writeFixedFast(at, separator, value, decimals)) {
                pendingLength_ = static_cast<std::size_t>(end - pending_.data());
                return;
            }
        }
        appendAfterPending(out, separator, value, decimals);
    }
    void text(std::string& out, std::string_view value) override {
        separate(out);
        appendCsvField(out, value);
    }
    std::size_t beginText(std::string& out) override {
        separate(out);
        return out.size();
    }
    // The common value needs no quotes and stays where the caller wrote it; an empty one leaves an
    // empty field.
    void endText(std::string& out, std::size_t valueStart) override {
        const std::string_view value = std::string_view(out).substr(valueStart);
        if (!needsQuotes(value)) return;
        // The value is a view into out, whose bytes the quoted form overwrites, so it is copied
        // first: a,b is cut off and written again as "a,b".
        const std::string copy(value);
        out.resize(valueStart);
        appendCsvField(out, copy);
    }
    void endRow(std::string& out) override {
        // The line end joins the pending numbers, so a short row of numbers reaches out in one
        // append. With 511 of the 512 bytes used the two characters do not fit, and the numbers go
        // out first.
        if (pendingLength_ + csvLineEnd.size() > pending_.size()) appendPending(out);
        std::memcpy(pending_.data() + pendingLength_, csvLineEnd.data(), csvLineEnd.size());
        pendingLength_ += csvLineEnd.size();
        appendPending(out);
    }
    void end(std::string&, bool) override {}

private:
    // Pending numbers stand to the left of this field and already carry their own commas, so they
    // must be appended before its comma.
    void separate(std::string& out) {
        appendPending(out);
        if (!first_) out += ',';
        first_ = false;
    }
    void appendPending(std::string& out) {
        if (pendingLength_ == 0) return;
        out.append(pending_.data(), pendingLength_);
        pendingLength_ = 0;
    }
    // A number with no room left for it among the pending ones, or one that
    // the exact expansion writes. Apart from number(), whose usual path
    // then calls nothing.
    [[gnu::noinline]] void appendAfterPending(std::string& out, char separator, double value, int decimals) {
        appendPending(out);
        formatting::appendFixed(out, separator, value, decimals);
    }
    bool first_ = true;
    // The numbers of the row not yet appended.
    std::array<char, 512> pending_{};
    // Zero again after each endRow, so no bytes pass from one row to the next.
    std::size_t pendingLength_ = 0;
};

// Numbers unrounded, in the shortest form that reads back to the same double.
class JsonFormat final : public RowFormat {
public:
    void header(std::string& out, std::span<const Heading> headings) override {
        takeHeadings(headings);
        out += '[';
    }
    // Copies the headings but not the characters of their names, which must outlive this object.
    void takeHeadings(std::span<const Heading> headings) override { names_.assign(headings.begin(), headings.end()); }
    // A block's rows are joined to those before it by the comma that
    // separates any two rows.
    void startBlock() override { rows_ = 0; }
    // The first row of a block starts with a line break and no comma; with this comma before it,
    // the seam reads like any other row boundary.
    void joinBlocks(std::string& out) override { out += ','; }
    void beginRow(std::string& out) override {
        out += rows_++ == 0 ? "\n{" : ",\n{";
        column_ = 0;
    }
    void number(std::string& out, double value, int) override {
        key(out);
        char buffer[jsonNumberBufferSize];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
    }
    void text(std::string& out, std::string_view value) override {
        key(out);
        out += '"';
        out += value;  // no character of the program's texts needs escaping
        out += '"';
    }
    std::size_t beginText(std::string& out) override {
        key(out);
        out += '"';
        return out.size();
    }
    void endText(std::string& out, std::size_t valueStart) override {
        if (out.size() == valueStart) {
            // valueStart is just after the opening quote that beginText wrote, so one less removes
            // it and null stands unquoted.
            out.resize(valueStart - 1);  // the opening quote
            out += "null";
        } else {
            out += '"';  // no character of the program's texts needs escaping
        }
    }
    // The inherited version would go through text() and write the word in quotes, as a string.
    void flag(std::string& out, bool value) override {
        key(out);
        out += value ? "true" : "false";
    }
    void endRow(std::string& out) override { out += '}'; }
    // With no row, the header's bracket and this one make [] on a single line.
    void end(std::string& out, bool anyRow) override { out += anyRow ? "\n]\n" : "]\n"; }

private:
    void key(std::string& out) {
        if (column_ > 0) out += ',';
        out += '"';
        out += names_[column_++].name;
        out += "\":";
    }
    std::vector<Heading> names_;
    std::size_t column_ = 0, rows_ = 0;
};

}  // namespace

std::unique_ptr<RowFormat> makeFormat(OutputFormat format) {
    switch (format) {
        case OutputFormat::csv: return std::make_unique<CsvFormat>();
        case OutputFormat::json: return std::make_unique<JsonFormat>();
        // Text leaves the switch for the return below, which also covers a value outside the
        // enumerators.
        case OutputFormat::text: break;
    }
    return std::make_unique<TextFormat>();
}

bool needsQuotes(std::string_view text) {
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
    return std::any_of(text.begin(), text.end(), special);
}

void appendCsvField(std::string& out, std::string_view text) {
    if (!needsQuotes(text)) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        // Each quote inside gets a second one before it: say "hi" becomes "say ""hi""".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace jupiter::tables
