// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/TerminalRendering.h"

#include <gtest/gtest.h>

#include <utility>

namespace jupiter::console {
namespace {

TEST(Braille, SetsTheDotsOfTheDrawnPartsInTheMajorityColour) {
    ScreenModel screen;
    screen.setForeground(14);
    screen.drawLine(0, 0, 7, 0);  // top pixel row of cell (1,1): dots 1 and 4
    screen.setForeground(6);
    screen.drawLine(0, 13, 2, 13);  // bottom left: dot 7
    BrailleCell cell = brailleForCell(screen, 1, 1);
    EXPECT_EQ(cell.character, U'\u2800' + (0x01 | 0x08 | 0x40));
    EXPECT_EQ(cell.colour, 14);
    EXPECT_EQ(brailleForCell(screen, 1, 2).character, U'\u2800');
}

TEST(Braille, GivesEachDotRowItsOwnDot) {
    // One pixel in each of the four dot rows (pixel rows 0-2, 3-6, 7-9, 10-13
    // of the cell), left, left, right, right: dots 1, 2, 6 and 8.
    ScreenModel screen;
    screen.setForeground(14);
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{2, 5}, std::pair{5, 8}, std::pair{6, 12}})
        screen.drawLine(x, y, x, y);
    EXPECT_EQ(brailleForCell(screen, 1, 1).character, U'\u2800' + (0x01 | 0x02 | 0x20 | 0x80));
}

TEST(TerminalRendering, DrawsTextAndBrailleWithoutRawControlCharacters) {
    ScreenModel screen;
    screen.write("Hi\x1b");
    screen.setForeground(6);
    screen.drawLine(96, 1, 103, 1);  // cell (1, 13), top dot row
    std::string out = renderForTerminal(screen);
    EXPECT_NE(out.find("Hi?"), std::string::npos);
    EXPECT_NE(out.find("\xE2\xA0\x89"), std::string::npos);  // U+2809, dots 1 and 4
    for (std::size_t at = out.find('\x1b'); at != std::string::npos; at = out.find('\x1b', at + 1))
        EXPECT_EQ(out[at + 1], '[');  // every escape is one of ours
}

TEST(TerminalRendering, ATooSmallTerminalGetsOneLineWithinItsWidth) {
    const std::string clear = "\x1b[0m\x1b[2J\x1b[H";
    EXPECT_EQ(terminalTooSmall(60, 20), clear + "jupiter needs 80 x 25, has 60 x 20");
    EXPECT_EQ(terminalTooSmall(12, 5), clear + "jupiter nee");  // short of the last column
    EXPECT_EQ(terminalTooSmall(1, 1), clear);
}

}  // namespace
}  // namespace jupiter::console
