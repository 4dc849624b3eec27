/*
 * Drives a PipedDisplay from string streams and checks the exact text it leaves for a ScreenModel.
 * Each test changes a screen, passes it to readLine or finish, and compares the whole output, so a
 * stray blank row or a repeated echo fails. The display adds the echo of an answer to the output
 * itself.
 */
#include "console/PipedDisplay.h"

#include <gtest/gtest.h>

#include <sstream>

namespace jupiter::console {
namespace {

TEST(PipedDisplay, PrintsWrittenRowsThenTheCursorRowUpToTheCursor) {
    std::istringstream input("abc\n");
    std::ostringstream output;
    PipedDisplay display(input, output);
    ScreenModel screen;
    screen.write("first   ");
    screen.endLine();
    // Rows 2 and 3 stay unwritten, and the transcript has no blank lines for them.
    screen.locate(4, 5);
    screen.write("prompt? ");
    EXPECT_EQ(display.readLine(screen), "abc");
    EXPECT_EQ(output.str(), "first\n    prompt? abc\n");
}

TEST(PipedDisplay, TheEchoStandsForItsRowAndControlCharactersShowAsQuestionMarks) {
    std::istringstream input("a\x1b[31mb\n");
    std::ostringstream output;
    PipedDisplay display(input, output);
    ScreenModel screen;
    screen.write("? ");
    auto line = display.readLine(screen);
    // The false keeps this echo, already in the output, from being printed twice.
    screen.write(*line, false);
    screen.endLine(false);
    display.finish(screen);
    EXPECT_EQ(output.str(), "? a?[31mb\n");
}

TEST(PipedDisplay, EndOfInputWritesANewlineInPlaceOfTheEcho) {
    std::istringstream input("");
    std::ostringstream output;
    PipedDisplay display(input, output);
    ScreenModel screen;
    screen.write("Q? ");
    EXPECT_EQ(display.readLine(screen), std::nullopt);
    EXPECT_EQ(output.str(), "Q? \n");
}

TEST(PipedDisplay, PixelsNeverAppear) {
    std::istringstream input("");
    std::ostringstream output;
    PipedDisplay display(input, output);
    ScreenModel screen;
    screen.drawLine(0, 0, 639, 349);
    display.finish(screen);
    EXPECT_EQ(output.str(), "");
}

}  // namespace
}  // namespace jupiter::console
