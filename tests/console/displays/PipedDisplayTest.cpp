#include "console/displays/PipedDisplay.h"

#include <gtest/gtest.h>

#include <sstream>

namespace jupiter::console {
namespace {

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
    piped.screen.write(" more");
    piped.display.finish(piped.screen);
    EXPECT_EQ(piped.output.str(), "Q? y\nQ? y more\n");
}

}  // namespace
}  // namespace jupiter::console
