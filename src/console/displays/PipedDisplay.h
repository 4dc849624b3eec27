// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for scripts: answers come line by line from an input stream and
// the output stream gets a plain-text transcript of the rows written. A
// failed write of the transcript throws OutputFailed.
#include <iosfwd>
#include <vector>

#include "console/Display.h"

namespace jupiter::console {

class PipedDisplay : public Display {
public:
    // The input stream is untied from any output while the display lives:
    // the display flushes its transcript itself, only before a read that may
    // wait (see flushUnlessAnswered).
    PipedDisplay(std::istream& input, std::ostream& output);
    ~PipedDisplay() override;
    PipedDisplay(const PipedDisplay&) = delete;
    PipedDisplay& operator=(const PipedDisplay&) = delete;

    std::optional<std::string> readLine(ScreenModel& screen) override;
    void waitForKey(ScreenModel& screen) override;
    void finish(ScreenModel& screen) override;

private:
    // Prints the rows written since the last print; the cursor's row comes
    // last, up to the cursor and without a line end, when `keepCursorRowOpen`.
    void printWrittenRows(ScreenModel& screen, bool keepCursorRowOpen);
    // The next line without its line end, cut at maximumAnswerLength; empty
    // optional at the end of input. Throws Interrupted when a signal has come.
    std::optional<std::string> nextInputLine();
    // Throws OutputFailed when the output can no longer be written.
    void flushOutput();
    // The transcript stays in its buffer while the next answer has already
    // arrived, and is flushed before any read that may have to wait, so that
    // whoever answers always has the question first; a thousand dates piped
    // in at once then cost a few writes instead of several thousand.
    void flushUnlessAnswered();

    std::istream& input_;
    std::ostream& output_;
    std::ostream* previousTie_;
    // Where a line is read in pieces; made once, as clearing 64 KiB for
    // every answer would cost more than the whole cycle.
    std::vector<char> inputPiece_ = std::vector<char>(65536);
    bool lineOpen_ = false;
};

}  // namespace jupiter::console
