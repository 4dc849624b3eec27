// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/PipedDisplay.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "console/Failures.h"
#include "console/Interrupt.h"
#include "console/Limits.h"

namespace jupiter::console {
namespace {

// Members are initialised in the order they are declared, so the two streams must stand before the
// display that is built from them.
struct Piped {
    explicit Piped(const std::string& answers) : input(answers), display(input, output) {}
    std::istringstream input;
    std::ostringstream output;
    PipedDisplay display;
    ScreenModel screen;
};

TEST(PipedDisplay, PrintsWrittenRowsThenTheCursorRowUpToTheCursor) {
    Piped piped("abc\n");
    piped.screen.write("first   ");
    piped.screen.endLine();
    piped.screen.locate(4, 5);
    piped.screen.write("prompt? ");
    EXPECT_EQ(piped.display.readLine(piped.screen), "abc");
    EXPECT_EQ(piped.output.str(), "first\n    prompt? abc\n");
}

TEST(PipedDisplay, TheEchoStandsForItsRowAndControlCharactersShowAsQuestionMarks) {
    Piped piped("a\x1b[31mb\n");
    piped.screen.write("? ");
    auto line = piped.display.readLine(piped.screen);
    // Passing false marks the text as the echo that readLine has already put out, so finish has
    // nothing left to print for this row.
    piped.screen.write(*line, false);
    piped.screen.endLine(false);
    piped.display.finish(piped.screen);
    EXPECT_EQ(piped.output.str(), "? a?[31mb\n");
}

TEST(PipedDisplay, EndOfInputWritesANewlineInPlaceOfTheEcho) {
    Piped piped("");
    piped.screen.write("Q? ");
    EXPECT_EQ(piped.display.readLine(piped.screen), std::nullopt);
    EXPECT_EQ(piped.output.str(), "Q? \n");
}

TEST(PipedDisplay, PixelsNeverAppear) {
    Piped piped("");
    piped.screen.drawLine(0, 0, 639, 349);
    piped.display.finish(piped.screen);
    EXPECT_EQ(piped.output.str(), "");
}

TEST(PipedDisplay, MoreWrittenOnTheEchoedRowPrintsItAgain) {
    Piped piped("y\n");
    piped.screen.write("Q? ");
    auto line = piped.display.readLine(piped.screen);
    piped.screen.write(*line, false);
    // Without the false this counts as new text. The row is already out with its newline, so
    // finish prints it again in full, not just the added part.
    piped.screen.write(" more");
    piped.display.finish(piped.screen);
    EXPECT_EQ(piped.output.str(), "Q? y\nQ? y more\n");
}

TEST(PipedDisplay, ALineIsCutAtTheCapAndTheRestOfItDroppedWhateverItsLineEnd) {
    for (const char* lineEnd : {"\n", "\r\n", ""}) {
        // Two characters over the cap: the b is the last one kept, and the c and d must not turn
        // up in the next answer.
        const std::string longLine = std::string(maximumAnswerLength - 1, 'a') + "bcd";
        // With an empty line end the input stops inside the long line, so the second read finds
        // the end of input instead of another answer.
        Piped piped(longLine + lineEnd + (*lineEnd ? "next\n" : ""));
        EXPECT_EQ(piped.display.readLine(piped.screen), longLine.substr(0, maximumAnswerLength));
        EXPECT_EQ(piped.display.readLine(piped.screen), *lineEnd ? std::optional<std::string>("next") : std::nullopt);
    }
    Piped exact(std::string(maximumAnswerLength, 'a') + "\n");  // a line of exactly the cap is whole
    EXPECT_EQ(exact.display.readLine(exact.screen)->size(), maximumAnswerLength);
}

class PipedDisplayInterrupt : public ::testing::TestWithParam<int> {
protected:
    // Must come before the raise, as the default action of these signals would end the test
    // program.
    void SetUp() override { installInterruptHandler(); }
    // The interrupt outlasts the test that raised it, so it is cleared here to keep later reads
    // from throwing.
    void TearDown() override { clearInterrupt(); }
};

TEST_P(PipedDisplayInterrupt, ASignalEndsTheNextReadEvenWithLinesStillToCome) {
    Piped piped("a\nb\n");
    EXPECT_EQ(piped.display.readLine(piped.screen), "a");
    // The handler has run by the time raise returns, and the line b is still unread, so only the
    // interrupt can stop the next read.
    std::raise(GetParam());
    try {
        (void)piped.display.readLine(piped.screen);
        ADD_FAILURE() << "the read went on";
    } catch (const Interrupted& interrupt) {
        EXPECT_EQ(interrupt.signalNumber(), GetParam());
        // For SIGINT, which is 2, this gives 130, the status shells report for a program ended by
        // that signal.
        EXPECT_EQ(interrupt.exitStatus(), 128 + GetParam());
    }
    // Throwing once does not use up the interrupt: waiting for a key still ends the same way.
    EXPECT_THROW(piped.display.waitForKey(piped.screen), Interrupted);
}

INSTANTIATE_TEST_SUITE_P(Signals, PipedDisplayInterrupt, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

TEST(PipedDisplay, AFailedWriteOfTheTranscriptThrows) {
    std::istringstream input("a\n");
    std::ostream output(nullptr);  // every write fails
    PipedDisplay display(input, output);
    ScreenModel screen;
    screen.write("Q? ");
    EXPECT_THROW((void)display.readLine(screen), OutputFailed);
    // A failure already reported by readLine is reported again here, not swallowed.
    EXPECT_THROW(display.finish(screen), OutputFailed);
}

}  // namespace
}  // namespace jupiter::console
