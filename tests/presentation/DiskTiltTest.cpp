// SPDX-License-Identifier: GPL-3.0-or-later
// The globe's geometry away from a square-on view: the tilt by the
// declination of the Earth and where each parallel meets the limb.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "presentation/Disk.h"
#include "support/ScriptedRun.h"

namespace jupiter::presentation {
namespace {

using console::ScreenModel;

constexpr double radius100 = 5.01483;  // the Earth distance that gives R = 100 pixels
constexpr double noMeridians = -1;     // a negative interval draws none
constexpr double cx = 424, cy = 185, radius = 100;
constexpr double degree = M_PI / 180;

ScreenModel drawTilted(double earthDeclinationDegrees, double latitudeInterval) {
    testing::ScriptedConsole scripted("");
    settings::Settings settings;
    settings.latitudeGridInterval = latitudeInterval;
    settings.longitudeGridInterval = noMeridians;
    settings.flatteningFactor = 1;
    ephemeris::physical::EphemerisResult result;
    result.earthJupiterDistance = radius100;
    result.earthDeclination = earthDeclinationDegrees;
    drawDisk(scripted.console, settings, result);
    return scripted.console.screen();
}

std::vector<int> runsAlongColumn(const ScreenModel& screen, int x, int colour) {
    std::vector<int> starts;
    for (int y = 0; y < 350; ++y)
        if (screen.pixel(x, y) == colour && (y == 0 || screen.pixel(x, y - 1) != colour)) starts.push_back(y);
    return starts;
}

std::vector<int> runsAlongRow(const ScreenModel& screen, int y, int colour) {
    std::vector<int> starts;
    for (int x = 0; x < 640; ++x)
        if (screen.pixel(x, y) == colour && (x == 0 || screen.pixel(x - 1, y) != colour)) starts.push_back(x);
    return starts;
}

struct TiltCase {
    double earthDeclinationDegrees;
    std::vector<int> yellowOnCentralColumn, blueOnCentralColumn, yellowOnRow260, yellowOnRow110;
};

class TiltedGlobe : public ::testing::TestWithParam<TiltCase> {};

// R = 100, parallels at -60, 0 and 60 (yellow) and the System I boundaries at
// -10 and 10 (blue), worked by hand with sin 30 = 0.5 and cos 30 = 0.866. On
// the central meridian a parallel at phi is seen at y = 185 + 100 sin(phi - D).
// With D = +30 the Earth stands north of the equator: the north pole (down)
// leans towards it, the equator's near half bows up to y = 135, and the
// parallel at 60 N shows whole, an ellipse centred on (424, 260) with half
// axes 50 and 25. With D = -30 everything mirrors about y = 185.
TEST_P(TiltedGlobe, LeansTheEarthFacingPoleTowardsTheViewer) {
    const TiltCase& c = GetParam();
    const ScreenModel screen = drawTilted(c.earthDeclinationDegrees, 60);
    EXPECT_EQ(runsAlongColumn(screen, 424, 14), c.yellowOnCentralColumn);  // the far side of 60 hides under the limb
    EXPECT_EQ(runsAlongColumn(screen, 424, 1), c.blueOnCentralColumn);
    EXPECT_EQ(runsAlongRow(screen, 260, 14), c.yellowOnRow260);
    EXPECT_EQ(runsAlongRow(screen, 110, 14), c.yellowOnRow110);
}

INSTANTIATE_TEST_SUITE_P(BothSigns, TiltedGlobe, ::testing::Values(
    // equator at 135 and 60 N at 235; 10 S at 185 - 64.3, 10 N at 185 - 34.2
    TiltCase{30, {135, 235}, {121, 151}, {374, 474}, {}},
    // 60 S at 135 and the equator at 235; 10 S at 185 + 34.2, 10 N at 185 + 64.3
    TiltCase{-30, {135, 235}, {219, 249}, {}, {374, 474}}));

// The point of a parallel at longitude L from the central meridian, and its
// depth towards the Earth (visible at >= 0), from the orthographic view tilted
// by the declination of the Earth.
struct GlobePoint {
    double x, y, depth;
};

GlobePoint onGlobe(double latitudeDegrees, double longitudeDegrees, double earthDeclinationDegrees) {
    const double phi = latitudeDegrees * degree, lambda = longitudeDegrees * degree;
    const double d = earthDeclinationDegrees * degree;
    return {cx + radius * std::cos(phi) * std::sin(lambda),
            cy + radius * (std::sin(phi) * std::cos(d) - std::cos(phi) * std::cos(lambda) * std::sin(d)),
            std::cos(phi) * std::cos(lambda) * std::cos(d) + std::sin(phi) * std::sin(d)};
}

struct CrossingCase {
    double earthDeclinationDegrees, latitudeDegrees;
    double crossingDegrees;  // published or worked by hand
    bool onTheLimb;          // false for the nearly polar rule and for a parallel that misses the limb
};

class LimbCrossing : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(LimbCrossing, PutsThePenWhereTheParallelMeetsTheLeftLimb) {
    const CrossingCase& c = GetParam();
    DiskView view = makeDiskView(radius100, c.earthDeclinationDegrees, 1);
    const double crossing = limbCrossing(view, c.latitudeDegrees * degree);
    EXPECT_NEAR(crossing, c.crossingDegrees, 0.01);
    const GlobePoint expected = onGlobe(c.latitudeDegrees, c.crossingDegrees, c.earthDeclinationDegrees);
    EXPECT_NEAR(view.penX, expected.x, 0.02);
    EXPECT_NEAR(view.penY, expected.y, 0.02);
    if (c.onTheLimb) {
        EXPECT_NEAR(std::hypot(view.penX - cx, view.penY - cy), radius, 0.01);
        EXPECT_LT(view.penX, cx);
        EXPECT_NEAR(expected.depth, 0, 2e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Parallels, LimbCrossing, ::testing::Values(
    CrossingCase{0, -60, -90, true},          // (374, 98.40)
    CrossingCase{3, -60, -84.79, true},       // c = 0.0908
    CrossingCase{30, 45, -125.26, true},      // c = -tan 30 tan 45 = -0.577: arccos c = 125.26
    CrossingCase{-30, 45, -54.74, true},      // the same point of the limb, reached from the other side
    CrossingCase{-30, -45, -125.26, true},
    CrossingCase{3, 30, -90, false},          // c x c = 0.00092 <= 0.001: taken as -90
    CrossingCase{30, 70, -180, false}));      // c = -1.59: the whole circle is walked

// Every yellow pixel lies on the visible part of a parallel, and every part
// of a parallel that is well inside the limb is drawn (near the limb the
// parallels touch it, and the limb, drawn last, covers them).
TEST(TiltedParallels, AreDrawnAlongTheirVisibleArcsOnly) {
    for (double declination : {25.0, -25.0, 3.5}) {
        const ScreenModel screen = drawTilted(declination, 40);  // -60, -20, 20, 60
        std::vector<GlobePoint> arcs;
        for (double phi = -60; phi <= 60; phi += 40)
            for (double lambda = -180; lambda <= 180; lambda += 0.25) {
                const GlobePoint point = onGlobe(phi, lambda, declination);
                if (point.depth >= -1e-9) arcs.push_back(point);
            }
        auto distanceToArcs = [&arcs](int x, int y) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const GlobePoint& point : arcs) nearest = std::min(nearest, std::hypot(point.x - x, point.y - y));
            return nearest;
        };
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 640; ++x) {
                if (screen.pixel(x, y) == 14) {
                    ASSERT_LE(distanceToArcs(x, y), 1.0) << declination << ": " << x << "," << y;
                }
            }

        auto yellowNear = [&screen](const GlobePoint& point) {
            const int x = static_cast<int>(std::floor(point.x + 0.5)), y = static_cast<int>(std::floor(point.y + 0.5));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (screen.pixel(x + dx, y + dy) == 14) return true;
            return false;
        };
        for (const GlobePoint& point : arcs) {
            if (point.depth > 0.15) {
                ASSERT_TRUE(yellowNear(point)) << declination << ": " << point.x << "," << point.y;
            }
        }
    }
}

}  // namespace
}  // namespace jupiter::presentation
