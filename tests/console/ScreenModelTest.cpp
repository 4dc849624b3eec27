#include "console/ScreenModel.h"

#include <gtest/gtest.h>

#include "console/Failures.h"
#include "console/Font.h"

namespace jupiter::console {
namespace {

int countPixels(const ScreenModel& screen, int colour) {
    int count = 0;
    for (auto pixel : screen.pixels()) count += pixel == colour;
    return count;
}

TEST(ScreenModel, WrapsPastColumnEightyAndScrollsPastRowTwentyFive) {
    ScreenModel screen;
    screen.locate(25, 75);
    screen.write("abcdef");  // six characters: 75..80, no wrap yet
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 81);
    EXPECT_EQ(screen.rowText(25), std::string(74, ' ') + "abcdef");
    screen.write("g");  // wraps, which scrolls
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.rowText(24), std::string(74, ' ') + "abcdef");
    EXPECT_EQ(screen.rowText(25), "g");
}

TEST(ScreenModel, ScrollingMovesPixelsWithTheText) {
    ScreenModel screen;
    screen.setForeground(14);
    screen.drawLine(0, 20, 639, 20);  // text row 2
    screen.locate(25, 1);
    screen.endLine();
    EXPECT_EQ(screen.pixel(100, 6), 14);   // one text row higher
    EXPECT_EQ(screen.pixel(100, 20), 0);
}

TEST(ScreenModel, TextPaintsItsCellsWithGlyphsAndBackground) {
    ScreenModel screen;
    screen.setForeground(15);
    screen.setBackground(1);
    screen.locate(2, 3);
    screen.write("A");
    int lit = 0, painted = 0;
    for (int y = 14; y < 28; ++y)
        for (int x = 16; x < 24; ++x) {
            lit += screen.pixel(x, y) == 15;
            painted += screen.pixel(x, y) == 1;
        }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(lit + painted, 8 * 14);
    EXPECT_EQ(screen.cell(2, 3).character, U'A');
}

TEST(ScreenModel, UnshowableCharactersBecomeThePlaceholder) {
    ScreenModel screen;
    screen.write("a\x1b[2Jb\x01");
    EXPECT_EQ(screen.rowText(1), "a?[2Jb?");
    const GlyphBitmap& placeholder = glyphFor(placeholderCharacter);
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) {
            const bool lit = placeholder[static_cast<std::size_t>(y)] & (0x80 >> x);
            EXPECT_EQ(screen.pixel(cellWidth + x, y), lit ? defaultForeground : defaultBackground);
        }
}

TEST(ScreenModel, TabMovesToTheColumnOrTheNextRow) {
    ScreenModel screen;
    screen.tabTo(25);
    EXPECT_EQ(screen.cursorColumn(), 25);
    screen.write("x");
    screen.tabTo(10);
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 10);
}

struct LineCase {
    double x1, y1, x2, y2;
    int expectedPixels;
};

class DrawLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(DrawLine, RoundsItsEndsDrawsBothAndClips) {
    ScreenModel screen;
    screen.setForeground(6);
    const LineCase& line = GetParam();
    screen.drawLine(line.x1, line.y1, line.x2, line.y2);
    EXPECT_EQ(countPixels(screen, 6), line.expectedPixels);
}

INSTANTIATE_TEST_SUITE_P(Lines, DrawLine, ::testing::Values(
    LineCase{10, 10, 20, 10, 11},           // both ends drawn
    LineCase{10.4, 10, 19.5, 10.49, 11},    // ends rounded to the nearest pixel
    LineCase{5, 5, 5, 5, 1},                // a point
    LineCase{-100, 10, 700, 10, 640},       // clipped at both sides
    LineCase{0, -5, 0, 400, 350},
    LineCase{-32768, -32768, -32000, -32000, 0}));

TEST(DrawLine, ACoordinateBeyondTheRangeIsAFailure) {
    ScreenModel screen;
    EXPECT_THROW(screen.drawLine(0, 0, 32767.6, 0), ConsoleFailure);
    EXPECT_THROW(screen.drawLine(-32769, 0, 0, 0), ConsoleFailure);
    EXPECT_NO_THROW(screen.drawLine(0, 0, 32767, -32768));
}

TEST(WrittenText, CountsPrintedRowsAndForgetsClearedOnes) {
    ScreenModel screen;
    screen.write("one");
    screen.endLine();
    screen.clear();
    screen.write("two");
    screen.endLine();
    screen.endLine();
    auto written = screen.takeWrittenText();
    EXPECT_TRUE(written.departedRows.empty());
    EXPECT_EQ(written.rows, (std::vector<int>{1, 2}));
    EXPECT_TRUE(screen.takeWrittenText().rows.empty());
}

TEST(WrittenText, RowsThatScrollOffTheTopAreKept) {
    ScreenModel screen;
    for (int i = 1; i <= 26; ++i) {
        screen.write("row " + std::to_string(i));
        screen.endLine();
    }
    auto written = screen.takeWrittenText();
    EXPECT_EQ(written.departedRows, (std::vector<std::string>{"row 1", "row 2"}));
    EXPECT_EQ(screen.rowText(1), "row 3");
}

}  // namespace
}  // namespace jupiter::console
