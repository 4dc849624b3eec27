// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/Disk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <vector>

#include "console/Failures.h"
#include "console/Interrupt.h"
#include "support/ScriptedRun.h"

namespace jupiter::presentation {
namespace {

using console::ScreenModel;

constexpr double radius100 = 5.01483;  // the Earth distance that gives R = 100 pixels
constexpr double none = -1;            // a negative interval draws no line of its family

struct Drawing {
    double distance = radius100, declination = 0, latitudeInterval = none, longitudeInterval = none;
    double flattening = 1;
};

ScreenModel draw(const Drawing& drawing) {
    testing::ScriptedConsole scripted("");
    settings::Settings settings;
    settings.latitudeGridInterval = drawing.latitudeInterval;
    settings.longitudeGridInterval = drawing.longitudeInterval;
    settings.flatteningFactor = drawing.flattening;
    ephemeris::physical::EphemerisResult result;
    result.earthJupiterDistance = drawing.distance;
    result.earthDeclination = drawing.declination;
    drawDisk(scripted.console, settings, result);
    EXPECT_EQ(scripted.console.screen().foreground(), 6);  // brown is left current
    return scripted.console.screen();
}

// The start of every run of `colour` along a pixel row or column.
std::vector<int> runsAlongRow(const ScreenModel& screen, int y, int colour, int from = 0, int to = 639) {
    std::vector<int> starts;
    for (int x = from; x <= to; ++x)
        if (screen.pixel(x, y) == colour && (x == from || screen.pixel(x - 1, y) != colour)) starts.push_back(x);
    return starts;
}

std::vector<int> runsAlongColumn(const ScreenModel& screen, int x, int colour) {
    std::vector<int> starts;
    for (int y = 0; y < 350; ++y)
        if (screen.pixel(x, y) == colour && (y == 0 || screen.pixel(x, y - 1) != colour)) starts.push_back(y);
    return starts;
}

struct Extent {
    int left = 640, right = -1, top = 350, bottom = -1, count = 0;
};

Extent extentOf(const ScreenModel& screen, int colour) {
    Extent e;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (screen.pixel(x, y) == colour) {
                e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
                ++e.count;
            }
    return e;
}

struct GridCase {
    double first, interval, last;
    std::vector<double> expected;
};

class GridLines : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLines, AdvanceByRepeatedAddition) {
    const GridCase& c = GetParam();
    std::vector<double> values;
    forEachGridLine(c.first, c.interval, c.last, [&](double value) { values.push_back(value); });
    EXPECT_EQ(values, c.expected);
}

std::vector<double> from(double first, double step, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(first + i * step);
    return values;
}

INSTANTIATE_TEST_SUITE_P(Families, GridLines, ::testing::Values(
    GridCase{-60, 15, 60, from(-60, 15, 9)},          // the default parallels
    GridCase{-60, 25, 60, {-60, -35, -10, 15, 40}},   // 65 lies beyond 60
    GridCase{-180, 15, 150, from(-180, 15, 23)},      // the default meridians: +165 is not among them
    GridCase{-180, 25, 150, from(-180, 25, 14)},      // -180, -155, ..., 145
    GridCase{-180, 30, 150, from(-180, 30, 12)},
    GridCase{-180, 1e300, 150, {-180}},
    GridCase{-60, 0, 60, {}}, GridCase{-60, -15, 60, {}}, GridCase{-60, -1e-9, 60, {}}));

TEST(GridLines, AnIntervalWithMoreLinesThanTheDrawingCanShowFailsBeforeTheFirstLine) {
    // From the finest that the bound admits to ones lost in the rounding of -180 + interval.
    for (double interval : {0.09, 0.01, 1e-5, 1e-9, 1e-15, 1e-300}) {
        int lines = 0;
        EXPECT_THROW(forEachGridLine(-180, interval, 150, [&](double) { ++lines; }), console::ConsoleFailure)
            << interval;
        EXPECT_EQ(lines, 0) << interval;
    }
    int finest = 0;  // a tenth of a degree is still drawn
    forEachGridLine(-180, 0.1, 150, [&](double) { ++finest; });
    EXPECT_GE(finest, 3300);
}

TEST(Disk, FacedSquarelyTheParallelsAreLevelAndTheCentralMeridianUpright) {
    // Latitude interval 200 leaves the parallel at -60 alone; longitude 180 the meridians -180 and 0.
    const ScreenModel screen = draw({.latitudeInterval = 200, .longitudeInterval = 180});
    const Extent parallel = extentOf(screen, 14);
    EXPECT_EQ(parallel.top, 98);
    EXPECT_EQ(parallel.bottom, 98);
    EXPECT_EQ(parallel.left, 376);  // from the limb at x = 374 to x = 474, its ends under the limb
    EXPECT_EQ(parallel.right, 472);
    EXPECT_EQ(screen.pixel(374, 98), 6);
    for (int y = 86; y <= 284; ++y) EXPECT_EQ(screen.pixel(424, y), 6) << y;  // from the north pole up to the south
    EXPECT_EQ(runsAlongColumn(screen, 424, 6), (std::vector<int>{85}));
    EXPECT_EQ(runsAlongColumn(screen, 430, 1), (std::vector<int>{168, 202}));  // the System I boundaries
}

struct MeridianCase {
    double interval;
    std::vector<double> crossing;  // longitudes of the meridians crossing the disk's inside
};

class Meridians : public ::testing::TestWithParam<MeridianCase> {};

TEST_P(Meridians, StartAtMinus180AndAdvanceByTheInterval) {
    const ScreenModel screen = draw({.longitudeInterval = GetParam().interval});
    std::vector<int> expected;
    const double y = 190, radiusThere = 100 * std::cos(std::asin(5.0 / 100));
    for (double lambda : GetParam().crossing)
        expected.push_back(static_cast<int>(std::floor(424 + radiusThere * std::sin(lambda * M_PI / 180) + 0.5)));
    std::vector<int> found = runsAlongRow(screen, static_cast<int>(y), 6, 325, 523);  // inside the limb at 324 and 524
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], expected[i], 1);
}

INSTANTIATE_TEST_SUITE_P(Intervals, Meridians, ::testing::Values(
    MeridianCase{25, {-80, -55, -30, -5, 20, 45, 70}},  // the central meridian itself is not among them
    MeridianCase{30, {-60, -30, 0, 30, 60}},
    MeridianCase{15, {-75, -60, -45, -30, -15, 0, 15, 30, 45, 60, 75}}));

TEST(Disk, ALatitudeIntervalOf25GivesItsParallelsUnderTheBlueBoundaries) {
    const ScreenModel screen = draw({.latitudeInterval = 25});
    auto rowOf = [](double latitude) { return static_cast<int>(std::floor(185 + 100 * std::sin(latitude * M_PI / 180) + 0.5)); };
    EXPECT_EQ(runsAlongColumn(screen, 430, 14), (std::vector<int>{rowOf(-60), rowOf(-35), rowOf(15), rowOf(40)}));
    EXPECT_EQ(runsAlongColumn(screen, 430, 1), (std::vector<int>{rowOf(-10), rowOf(10)}));  // -10 drawn over
}

TEST(Disk, MeridiansStartAtThePoleThatFacesTheEarth) {
    // Only the far-side meridian at -180: a short piece next to the Earth-facing pole.
    for (double declination : {20.0, -20.0}) {
        const ScreenModel screen = draw({.declination = declination, .longitudeInterval = 360});
        bool below = false, above = false;
        for (int y = 0; y < 350; ++y)
            if (screen.pixel(424, y) == 6 && std::abs(y - 185) < 99) (y > 185 ? below : above) = true;
        EXPECT_EQ(below, declination >= 0) << declination;  // the north pole is drawn at the bottom
        EXPECT_EQ(above, declination < 0) << declination;
    }
}

TEST(Disk, TheLimbOfA48ArcSecondDiskMeetsTheBars) {
    const Extent limb = extentOf(draw({.distance = 197.0 / 48}), 6);
    EXPECT_EQ(limb.left, 302);
    EXPECT_EQ(limb.right, 546);
}

TEST(Disk, DefaultSettingsGiveARoundGlobeCentredOnRow129AndAHalf) {
    const ScreenModel screen = draw({.distance = 4.4, .declination = -3.2, .latitudeInterval = 15,
                                     .longitudeInterval = 15, .flattening = 0.70});
    const Extent limb = extentOf(screen, 6);
    EXPECT_NEAR((limb.top + limb.bottom) / 2.0, 129.5, 0.5);
    EXPECT_NEAR((limb.left + limb.right) / 2.0, 424, 0.5);
    // Nine yellow parallels and two blue ones along a column near the centre.
    EXPECT_EQ(runsAlongColumn(screen, 428, 14).size(), 9u);
    EXPECT_EQ(runsAlongColumn(screen, 428, 1).size(), 2u);
}

TEST(Disk, ZeroAndNegativeIntervalsSkipTheirFamilyButNotTheBoundariesOrTheLimb) {
    for (double interval : {0.0, -15.0, -1e-300}) {
        const ScreenModel screen = draw({.latitudeInterval = interval, .longitudeInterval = interval});
        EXPECT_EQ(extentOf(screen, 14).count, 0) << interval;
        EXPECT_EQ(runsAlongColumn(screen, 430, 1).size(), 2u) << interval;
        EXPECT_EQ(runsAlongColumn(screen, 424, 6), (std::vector<int>{85, 285})) << interval;  // limb only
    }
}

TEST(Disk, AGridTooFineFailsBeforeAnythingIsDrawn) {
    // The parallels would pass; the meridians' interval fails, and the parallels are not drawn first.
    testing::ScriptedConsole scripted("");
    settings::Settings settings;
    settings.latitudeGridInterval = 15;
    settings.longitudeGridInterval = 1e-9;
    settings.flatteningFactor = 1;
    ephemeris::physical::EphemerisResult result;
    result.earthJupiterDistance = radius100;
    EXPECT_THROW(drawDisk(scripted.console, settings, result), console::ConsoleFailure);
    EXPECT_EQ(extentOf(scripted.console.screen(), 14).count, 0);
}

struct CountingCanvas : console::LineCanvas {
    void setColor(int) override {}
    void drawLine(double, double, double, double) override { ++lines; }
    int lines = 0;
};

TEST(Disk, ASignalStopsTheGridAtItsNextLineAndTheConsoleAtItsNextDrawnLine) {
    // Drawn later, when a display reads the pixels, the globe gives up its grid
    // (the boundaries and the limb remain); drawn now, the next line throws.
    const DiskView view = makeDiskView(radius100, 0, 1);
    CountingCanvas whole, interrupted, withoutGrid;
    GlobeDrawing(view, 15, 15, 0).drawOn(whole);
    GlobeDrawing(view, none, none, 0).drawOn(withoutGrid);
    testing::ScriptedConsole scripted("");
    console::installInterruptHandler();
    std::raise(SIGTERM);
    GlobeDrawing(view, 15, 15, 0).drawOn(interrupted);
    EXPECT_THROW(scripted.console.drawLine(0, 0, 10, 10), console::Interrupted);
    console::clearInterrupt();
    EXPECT_EQ(interrupted.lines, withoutGrid.lines);
    EXPECT_GT(whole.lines, withoutGrid.lines + 1000);
}

TEST(Disk, ALargeFlatteningFactorIsClippedAndAHugeOneFails) {
    const Extent clipped = extentOf(draw({.flattening = 2}), 6);  // centre at row 370
    EXPECT_GT(clipped.count, 0);
    EXPECT_EQ(clipped.bottom, 349);
    EXPECT_THROW(draw({.flattening = 1000}), console::ConsoleFailure);
}

}  // namespace
}  // namespace jupiter::presentation
