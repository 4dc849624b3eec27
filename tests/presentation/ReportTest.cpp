// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/Report.h"

#include <gtest/gtest.h>

#include "presentation/Labels.h"
#include "support/ScriptedRun.h"

namespace jupiter::presentation {
namespace {

// Prints the report and the sky labels to a scripted console and compares the resulting screen
// text row by row. Both tests take the same path: a fresh ScriptedConsole with no input, one or
// two print calls, then the screen model. Rows and columns are counted from 1, and rowText without
// a width gives the row without its trailing blanks.
TEST(Report, FillsFourteenRowsWithItsPicturesAndLegend) {
    testing::ScriptedConsole scripted("");
    ReportedTime time;
    time.year = 1990, time.month = 12, time.day = 32;  // past midnight UT on the 31st
    time.hour = 1, time.minute = 30, time.second = 0.5;
    ephemeris::physical::EphemerisResult result;
    result.centralMeridianI = 360.00;
    result.centralMeridianII = 12.13;
    result.axisPositionAngle = 5.5;
    result.earthDeclination = -3.02;
    result.angularDiameter = 33.46;
    result.phase = 0.99951;
    // -2.25 is exact in binary, so this is a true tie: the expected -2.3 needs rounding away from
    // zero, where rounding to even would print -2.2.
    result.magnitude = -2.25;
    printReport(scripted.console, time, result);
    const std::vector<std::string> expected{
        std::string(25, ' ') + "PHYSICAL EPHEMERIS OF JUPITER",
        "",
        "Date (Y,M,D): 1990 , 12 , 32",
        "Time (H,M,S UT): 1 , 30 , .5",
        "System I  meridian: 360.00",
        "System II meridian:  12.13",
        "P.A. of axis:         5.50",
        "Decl. of Earth:      -3.02",
        "Angular diameter:    33.5",
        "Phase:                1.000",
        "Magnitude:           -2.3",
        "  Angular diameter at",
        "    best opposition   ----------->",
        "     (48 arc sec)",
    };
    for (int row = 1; row <= 14; ++row) EXPECT_EQ(scripted.console.screen().rowText(row), expected[row - 1]) << row;
    EXPECT_EQ(scripted.console.screen().rowText(3, 29), "Date (Y,M,D): 1990 , 12 , 32 ");  // a blank after each number
}

TEST(Labels, StandAtTheirCellsWithoutWrapping) {
    testing::ScriptedConsole scripted("");
    printSystemLabels(scripted.console);
    printPoleLabels(scripted.console);
    const console::ScreenModel& screen = scripted.console.screen();
    EXPECT_EQ(screen.rowText(3), std::string(46, ' ') + "SOUTH \\/ POLE");
    // 37 blanks put the first bar in column 38, and 30 more put the second in column 69, so the 11
    // characters of "| System II" end in column 79.
    EXPECT_EQ(screen.rowText(8), std::string(37, ' ') + "|" + std::string(30, ' ') + "| System II");
    EXPECT_EQ(screen.rowText(10), std::string(37, ' ') + "|" + std::string(30, ' ') + "| System I");
    EXPECT_EQ(screen.rowText(13), "");  // "| System II" ends in column 79: nothing wraps
    EXPECT_EQ(screen.rowText(18), std::string(46, ' ') + "NORTH /\\ POLE");
    EXPECT_EQ(screen.cell(8, 38).foreground, 7);
}

}  // namespace
}  // namespace jupiter::presentation
