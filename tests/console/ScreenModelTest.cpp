// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/ScreenModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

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
    // 75 + 6 = 81: the cursor rests one past the last column until another character forces the
    // wrap.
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
    // Cells are 14 pixels high, so one scroll takes the line from y 20 to 20 - 14 = 6.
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
    // Row 2 covers y 14 to 27 and column 3 covers x 16 to 23, from (row - 1) * 14 and (column - 1)
    // * 8.
    for (int y = 14; y < 28; ++y)
        for (int x = 16; x < 24; ++x) {
            lit += screen.pixel(x, y) == 15;
            painted += screen.pixel(x, y) == 1;
        }
    EXPECT_GT(lit, 10);
    // With the glyph and background colours adding up to all 112 pixels, none of the cell kept its
    // earlier colour.
    EXPECT_EQ(lit + painted, 8 * 14);
    EXPECT_EQ(screen.cell(2, 3).character, U'A');
}

TEST(ScreenModel, UnshowableCharactersBecomeThePlaceholder) {
    ScreenModel screen;
    screen.write("a\x1b[2Jb\x01");
    // Only the escape byte is replaced. The rest of the sequence stays as ordinary text, so it
    // cannot clear the screen.
    EXPECT_EQ(screen.rowText(1), "a?[2Jb?");
    const GlyphBitmap& placeholder = glyphFor(placeholderCharacter);
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) {
            // The highest bit of a glyph row is its leftmost pixel. The escape was the second
            // character, hence the offset of one cell width.
            const bool lit = placeholder[static_cast<std::size_t>(y)] & (0x80 >> x);
            EXPECT_EQ(screen.pixel(cellWidth + x, y), lit ? defaultForeground : defaultBackground);
        }
}

TEST(ScreenModel, AClearInNewColoursBlanksEveryRowInThem) {
    ScreenModel screen;
    // Only row 3 gets text, so a clear that touched just the written rows would leave the others
    // in the old colours and fail below.
    screen.locate(3, 1);
    screen.write("the only row written");
    screen.setForeground(14);
    screen.setBackground(1);
    screen.clear();
    for (int row = 1; row <= textRows; ++row)
        for (int column = 1; column <= textColumns; ++column) {
            const TextCell& cell = screen.cell(row, column);
            ASSERT_EQ(cell.character, U' ') << row << ", " << column;
            ASSERT_EQ(cell.foreground, 14) << row << ", " << column;
            ASSERT_EQ(cell.background, 1) << row << ", " << column;
        }
}

TEST(ScreenModel, TabMovesToTheColumnOrTheNextRow) {
    ScreenModel screen;
    screen.tabTo(25);
    EXPECT_EQ(screen.cursorColumn(), 25);
    screen.write("x");
    // After the x the cursor is at column 26, already past 10, so the tab has to go to the next
    // row.
    screen.tabTo(10);
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 10);
}

struct LineCase {
    double x1, y1, x2, y2;
    int expectedPixels;
};

class DrawLine : public ::testing::TestWithParam<LineCase> {};

// Checks how many pixels are lit, not where: the colour 6 is used for nothing else on this screen.
TEST_P(DrawLine, RoundsItsEndsDrawsBothAndClips) {
    ScreenModel screen;
    screen.setForeground(6);
    const LineCase& line = GetParam();
    screen.drawLine(line.x1, line.y1, line.x2, line.y2);
    EXPECT_EQ(countPixels(screen, 6), line.expectedPixels);
}

// A horizontal line lights one pixel per column with both ends included, so 10 to 20 gives 20 - 10
// + 1 = 11. Halves round upwards: 19.5 becomes 20 and -0.5 becomes 0.
INSTANTIATE_TEST_SUITE_P(Lines, DrawLine, ::testing::Values(
    LineCase{10, 10, 20, 10, 11},           // both ends drawn
    LineCase{10.4, 10, 19.5, 10.49, 11},    // ends rounded to the nearest pixel
    LineCase{5, 5, 5, 5, 1},                // a point
    LineCase{-100, 10, 700, 10, 640},       // clipped at both sides
    LineCase{0, -5, 0, 400, 350},
    LineCase{-32768, -32768, -32000, -32000, 0},
    LineCase{-0.6, 5, -0.6, 5, 0},          // rounds down to -1, off the screen
    LineCase{-0.5, 5, -0.5, 5, 1}));        // rounds up to 0

// The range is checked after rounding and runs from -32768 to 32767. So 32767.6 fails as 32768 and
// -32768.51 as -32769, while -32768.5 rounds up to -32768 and passes. A NaN fails as well.
TEST(DrawLine, ACoordinateBeyondTheRangeIsAFailure) {
    ScreenModel screen;
    EXPECT_THROW(screen.drawLine(0, 0, 32767.6, 0), ConsoleFailure);
    EXPECT_THROW(screen.drawLine(-32769, 0, 0, 0), ConsoleFailure);
    EXPECT_NO_THROW(screen.drawLine(0, 0, 32767, -32768));
    EXPECT_NO_THROW(screen.drawLine(32767.49, 0, -32768.5, 0));  // they round into the range
    EXPECT_THROW(screen.drawLine(-32768.51, 0, 0, 0), ConsoleFailure);
    EXPECT_THROW(screen.drawLine(0, std::nan(""), 0, 0), ConsoleFailure);
}

TEST(WrittenText, CountsPrintedRowsAndForgetsClearedOnes) {
    ScreenModel screen;
    screen.write("one");
    screen.endLine();
    screen.clear();
    screen.write("two");
    screen.endLine();
    // The second line end alone makes the empty row 2 count as written.
    screen.endLine();
    auto written = screen.takeWrittenText();
    EXPECT_TRUE(written.departedRows.empty());
    EXPECT_EQ(written.rows, (std::vector<int>{1, 2}));
    // Taking the text also empties the record, so a second take finds no rows.
    EXPECT_TRUE(screen.takeWrittenText().rows.empty());
}

TEST(WrittenText, RowsThatScrollOffTheTopAreKept) {
    ScreenModel screen;
    // The line ends after rows 25 and 26 both happen on the bottom row and scroll once each, which
    // pushes out two rows and leaves row 3 on top.
    for (int i = 1; i <= 26; ++i) {
        screen.write("row " + std::to_string(i));
        screen.endLine();
    }
    auto written = screen.takeWrittenText();
    EXPECT_EQ(written.departedRows, (std::vector<std::string>{"row 1", "row 2"}));
    EXPECT_EQ(screen.rowText(1), "row 3");
}

// A screen's pixels as one number (FNV-1a, 64 bits).
std::uint64_t fingerprint(const ScreenModel& screen) {
    std::uint64_t hash = 14695981039346656037u;
    // The order of the pixels matters to the result, so a picture that is merely shifted gives
    // another number. The product is meant to wrap at 64 bits.
    for (std::uint8_t pixel : screen.pixels()) hash = (hash ^ pixel) * 1099511628211u;
    return hash;
}

using Observer = std::function<void(const ScreenModel&)>;

// Applies one operation and shows the screen to `afterEach`.
template <typename Operation>
void step(ScreenModel& screen, const Observer& afterEach, Operation operation) {
    // The observer runs after the operation, so one that reads the pixels forces the painting at
    // this very step.
    operation();
    afterEach(screen);
}

// Text in colours, wrapping and scrolling, lines over text and text over
// lines, clipped lines, and scrolling in a new background.
void paintTextAndLines(ScreenModel& screen, const Observer& afterEach) {
    auto next = [&](auto operation) { step(screen, afterEach, operation); };
    next([&] { screen.setForeground(14); });
    next([&] { screen.setBackground(1); });
    next([&] { screen.locate(1, 30); });
    next([&] { screen.write("PHYSICAL EPHEMERIS"); });
    next([&] { screen.drawLine(0, 0, 639, 349); });
    next([&] { screen.setForeground(7); });
    next([&] { screen.setBackground(0); });
    next([&] { screen.locate(3, 72); });
    // From column 72 only nine characters fit, so the text goes on in row 4; the last one is
    // unshowable and becomes the placeholder.
    next([&] { screen.write("wraps past the edge \u00b0\u00e9\x01"); });
    next([&] { screen.drawLine(-100.4, 200.6, 800, 10); });
    next([&] { screen.locate(10, 40); });
    next([&] { screen.write("X"); });
    next([&] { screen.setForeground(2); });
    // The X at row 10, column 40 covers x 312 to 319 and y 126 to 139, so this line crosses it.
    next([&] { screen.drawLine(300, 126, 340, 140); });
    next([&] { screen.tabTo(60); });
    next([&] { screen.write("tab"); });
    next([&] { screen.setBackground(4); });
    next([&] { screen.locate(25, 1); });
    // Each line end on row 25 scrolls, so what was drawn before moves up by 3 * 14 = 42 pixels in
    // all.
    for (int i = 0; i < 3; ++i) {
        next([&] { screen.write("scrolled " + std::to_string(i)); });
        next([&] { screen.endLine(); });
    }
    next([&] { screen.drawLine(0, 349, 639, 340); });
}

// A clear in a new background, then more text and lines than the log keeps
// before it paints them, without another clear.
void paintClearAndLongRun(ScreenModel& screen, const Observer& afterEach) {
    auto next = [&](auto operation) { step(screen, afterEach, operation); };
    next([&] { screen.setBackground(3); });
    next([&] { screen.clear(); });
    next([&] { screen.drawLine(5, 5, 5, 5); });
    next([&] { screen.write("after the clear", false); });
    // Every round writes one character, and 9000 of them fill the 2000 cells more than four times
    // over, so the run also wraps and scrolls.
    for (int i = 0; i < 9000; ++i) {
        next([&] { screen.setForeground(i % 16); });
        // The background changes every seven characters and the foreground at each one, so the
        // pairing of colours keeps shifting.
        next([&] { screen.setBackground((i / 7) % 16); });
        next([&] { screen.write(std::string(1, static_cast<char>('!' + i % 90))); });
        if (i % 97 == 0) next([&] { screen.drawLine(i % 640, 0, 639 - i % 640, 349); });
    }
    next([&] { screen.setForeground(6); });
    next([&] { screen.drawLine(424, 20, 424, 300); });
}

// What the two parts gave when every operation painted its pixels at once.
constexpr std::uint64_t eagerTextAndLines = 15310734067613285136u;
// Taken after both parts have run on the same screen, so it holds only if the first part came
// before the second.
constexpr std::uint64_t eagerAfterLongRun = 10855937130286644551u;

// Runs the same operations on four screens that differ only in when their pixels are read. Reading
// must not change the picture, so all four have to agree, and the fixed fingerprints catch an
// error that they share.
TEST(LazyPixels, AreThoseOfPaintingEachOperationAtOnce) {
    const Observer readEveryTime = [](const ScreenModel& screen) { (void)screen.pixels(); };
    const Observer neverRead = [](const ScreenModel&) {};
    int count = 0;
    // The count runs on through both parts. The first has just 25 steps, so the first read falls
    // well inside the long run, and some 1237 operations pile up between reads.
    const Observer readNowAndThen = [&count](const ScreenModel& screen) {
        if (++count % 1237 == 0) (void)screen.pixel(0, 0);
    };
    ScreenModel eager, lazy, readAtTheClear, sometimes;
    paintTextAndLines(eager, readEveryTime);
    paintTextAndLines(lazy, neverRead);
    paintTextAndLines(readAtTheClear, neverRead);
    paintTextAndLines(sometimes, readNowAndThen);
    EXPECT_EQ(fingerprint(eager), eagerTextAndLines);
    // This comparison reads the pixels just before the second part clears the screen. The lazy
    // screen is deliberately not compared here, since a read would paint what must still be
    // pending when its clear comes.
    EXPECT_TRUE(readAtTheClear.pixels() == eager.pixels());

    paintClearAndLongRun(eager, readEveryTime);
    paintClearAndLongRun(lazy, neverRead);
    paintClearAndLongRun(readAtTheClear, neverRead);
    paintClearAndLongRun(sometimes, readNowAndThen);
    EXPECT_EQ(fingerprint(eager), eagerAfterLongRun);
    EXPECT_TRUE(lazy.pixels() == eager.pixels());
    EXPECT_TRUE(readAtTheClear.pixels() == eager.pixels());
    EXPECT_TRUE(sometimes.pixels() == eager.pixels());
}

TEST(LazyPixels, ALogLongerThanItsLimitIsPaintedWhole) {
    // More single points than the log keeps, never read and never cleared
    // in between: every one of them must be on the screen at the end.
    constexpr int points = 20000;
    ScreenModel screen;
    screen.setForeground(14);
    // Column i % 640 and row i / 640 give every point its own pixel: 31 full rows and 160 points
    // in the next, 20000 in all. A lost point therefore lowers the count.
    for (int i = 0; i < points; ++i) screen.drawLine(i % screenWidth, i / screenWidth, i % screenWidth, i / screenWidth);
    EXPECT_EQ(countPixels(screen, 14), points);
}

TEST(LazyPixels, ACopyPaintsAsItsOriginalAndApartFromIt) {
    ScreenModel original;
    original.setForeground(14);
    original.write("both");
    original.drawLine(0, 0, 100, 13);
    ScreenModel copy = original;  // taken with paint still pending in the original
    copy.drawLine(0, 13, 100, 0);
    // Scrolls the original only; the copy must keep its text and lines where they were.
    original.locate(25, 1);
    original.endLine();
    ScreenModel expected;
    expected.setForeground(14);
    expected.write("both");
    expected.drawLine(0, 0, 100, 13);
    ScreenModel assigned;
    // Covers assignment beside the copy constructor used above, again before any pixel has been
    // read.
    assigned = expected;
    assigned.drawLine(0, 13, 100, 0);
    EXPECT_TRUE(copy.pixels() == assigned.pixels());
    expected.locate(25, 1);
    expected.endLine();
    EXPECT_TRUE(original.pixels() == expected.pixels());
    // Guards against both screens ending up with the same picture, which the comparisons with the
    // expected screens should already exclude.
    EXPECT_FALSE(original.pixels() == copy.pixels());
}

}  // namespace
}  // namespace jupiter::console
