// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/PipedDisplay.h"

#include <algorithm>
#include <vector>
#include <cerrno>
#include <istream>
#include <ostream>

#include "console/Failures.h"
#include "console/Interrupt.h"
#include "console/Limits.h"
#include "console/Utf8.h"

namespace jupiter::console {

// tie(nullptr) unties the input and returns the stream it was tied to, which the destructor puts
// back. Both streams are held by reference and must outlive the display.
PipedDisplay::PipedDisplay(std::istream& input, std::ostream& output)
    : input_(input), output_(output), previousTie_(input.tie(nullptr)) {}

PipedDisplay::~PipedDisplay() { input_.tie(previousTie_); }

void PipedDisplay::printWrittenRows(ScreenModel& screen, bool keepCursorRowOpen) {
    ScreenModel::WrittenText written = screen.takeWrittenText();
    // readLine and waitForKey close their own row, so one is still open here only when an
    // exception cut the read short.
    if (lineOpen_ && (!written.departedRows.empty() || !written.rows.empty())) output_ << '\n';
    lineOpen_ = false;
    for (const std::string& row : written.departedRows) output_ << row << '\n';
    bool cursorRowWritten = false;
    for (int row : written.rows) {
        // The cursor's row is held back so that the answer can follow it on the same line,
        // wherever it stood among the written rows.
        if (keepCursorRowOpen && row == screen.cursorRow()) cursorRowWritten = true;
        else output_ << screen.rowText(row) << '\n';
    }
    if (cursorRowWritten) {
        output_ << screen.rowText(screen.cursorRow(), screen.cursorColumn() - 1);
        lineOpen_ = true;
    }
    flushUnlessAnswered();
}

std::optional<std::string> PipedDisplay::nextInputLine() {
    // Read in pieces, so that a signal is noticed while a long line arrives
    // and nothing past the cap is kept.
    std::string line;
    std::vector<char>& piece = inputPiece_;
    bool anyRead = false;
    for (;;) {
        throwIfInterrupted();
        input_.getline(piece.data(), static_cast<std::streamsize>(piece.size()));
        const std::size_t count = static_cast<std::size_t>(input_.gcount());
        throwIfInterrupted();
        anyRead = anyRead || count > 0;
        // getline ends in one of three ways: the piece is full (fail without eof), the line end
        // was found (good), or the input ended (eof). For "abc" and a line end, count is 4 and
        // stored is 3; for "abc" at the end of input both are 3.
        const bool pieceFull = input_.fail() && !input_.eof();
        const bool lineEnded = input_.good();
        const std::size_t stored = lineEnded ? count - 1 : count;  // the line end is counted, not stored
        // Only the room left is filled: with a cap of 100 and 90 kept, a piece of 30 adds 10. The
        // rest is still read and dropped, or it would become the next answer.
        line.append(piece.data(), std::min(stored, maximumAnswerLength - std::min(line.size(), maximumAnswerLength)));
        if (pieceFull) {
            // With the fail bit set, the next getline would read nothing.
            input_.clear();
            continue;
        }
        if (!lineEnded) {
            input_.clear();
            // An empty line counts its line end as read, so it is an empty answer and not the end
            // of input. A last line without a line end is still returned.
            if (!anyRead) return std::nullopt;  // the end of input
        }
        break;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void PipedDisplay::flushOutput() {
    output_.flush();
    if (!output_) throw OutputFailed(errno);
}

void PipedDisplay::flushUnlessAnswered() {
    std::streambuf* answers = input_.rdbuf();
    // A failed output skips this shortcut, so that flushOutput throws at once.
    if (output_ && answers && answers->in_avail() > 0) return;
    flushOutput();
}

std::optional<std::string> PipedDisplay::readLine(ScreenModel& screen) {
    printWrittenRows(screen, true);
    std::optional<std::string> line = nextInputLine();
    // The transcript gets the sanitized answer, while the caller gets the line as it was read. At
    // the end of input just the line end is written, which closes the question's row.
    output_ << (line ? sanitizedForDisplay(*line) : std::string()) << '\n';
    flushUnlessAnswered();
    lineOpen_ = false;
    return line;
}

void PipedDisplay::waitForKey(ScreenModel& screen) {
    printWrittenRows(screen, true);
    (void)nextInputLine();  // any line, or the end of input, is the key
    if (lineOpen_) output_ << '\n';
    lineOpen_ = false;
    flushUnlessAnswered();
}

void PipedDisplay::finish(ScreenModel& screen) {
    printWrittenRows(screen, false);
    // printWrittenRows may leave text buffered while unread input remains, so the end of the run
    // flushes regardless.
    flushOutput();
}

}  // namespace jupiter::console
