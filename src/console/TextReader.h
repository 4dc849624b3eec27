// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a text file held in memory by lines and by fields. A line ends at a
// carriage return and line feed, or at either alone.
#include <optional>
#include <string>
#include <string_view>
#include <cstddef>

namespace jupiter::console {

class TextReader {
public:
    explicit TextReader(std::string contents) : data_(std::move(contents)) {}

    // The rest of the current line, whole; empty optional at the end of the data.
    std::optional<std::string> readLine();
    // The next field (the text-field rules of a typed line), ending at a comma
    // or the end of its line; empty optional at the end of the data.
    std::optional<std::string> readField();

private:
    std::size_t lineEnd() const;
    void skipLineEnd(std::size_t at);

    std::string data_;
    std::size_t position_ = 0;
};

// The first `lineCount` lines of a text that arrives in pieces, and nothing
// after them, with the line ends TextReader knows: reading a file through it
// costs no more than those lines, however large the file or long its last line.
class LeadingLines {
public:
    LeadingLines(int lineCount, std::size_t maximumLineLength)
        : lineCount_(lineCount), maximumLineLength_(maximumLineLength) {}

    // Adds the next piece of the text; true once the lines are complete, when
    // later pieces are ignored. Throws ConsoleFailure ("Line buffer
    // overflow") for a line longer than the maximum.
    bool add(std::string_view piece);
    // The lines with their line ends, as far as they have come.
    std::string take() { return std::move(text_); }

private:
    bool scan();

    int lineCount_;
    std::size_t maximumLineLength_;
    std::string text_;
    std::size_t lineStart_ = 0;  // where the first unfinished line begins
    int linesFound_ = 0;
};

}  // namespace jupiter::console
