// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "presentation/Disk.h"
#include "support/ScriptedRun.h"

namespace jupiter::presentation {
namespace {

struct GlobeCase {
    const char* name;
    double distanceAu, declinationDegrees, latitudeInterval, longitudeInterval, flattening;
};

settings::Settings settingsOf(const GlobeCase& c) {
    settings::Settings settings;
    settings.latitudeGridInterval = c.latitudeInterval;
    settings.longitudeGridInterval = c.longitudeInterval;
    settings.flatteningFactor = c.flattening;
    return settings;
}

ephemeris::physical::EphemerisResult resultOf(const GlobeCase& c) {
    ephemeris::physical::EphemerisResult result;
    result.earthJupiterDistance = c.distanceAu;
    result.earthDeclination = c.declinationDegrees;
    return result;
}

class DeferredGlobe : public ::testing::TestWithParam<GlobeCase> {};

// The globe drawn when the pixels are read has exactly the pixels of the
// same globe drawn line by line through the console at once: the same
// rounding, the same clipping at every edge, the same colours.
TEST_P(DeferredGlobe, PaintsWhatDrawingItAtOnceWouldPaint) {
    const GlobeCase& c = GetParam();
    testing::ScriptedConsole deferred("");
    deferred.console.printText("text under the lines", true);
    drawDisk(deferred.console, settingsOf(c), resultOf(c));
    deferred.console.printText("text over them", true);

    testing::ScriptedConsole atOnce("");
    atOnce.console.printText("text under the lines", true);
    atOnce.console.setColor(14, 0);
    const DiskView view = makeDiskView(c.distanceAu, c.declinationDegrees, c.flattening);
    GlobeDrawing(view, c.latitudeInterval, c.longitudeInterval, c.declinationDegrees).drawOn(atOnce.console);
    atOnce.console.setColor(6, 0);
    atOnce.console.printText("text over them", true);

    EXPECT_EQ(deferred.console.screen().pixels(), atOnce.console.screen().pixels());
}

INSTANTIATE_TEST_SUITE_P(
    Globes, DeferredGlobe,
    ::testing::Values(GlobeCase{"Defaults", 5.88, 0.83, 15, 15, 0.70}, GlobeCase{"SouthTilted", 4.2, -3.5, 7.5, 25, 0.70},
                      GlobeCase{"Upside", 4.2, 3.5, 15, 15, -0.70}, GlobeCase{"ClippedBelow", 4.1, 1, 15, 15, 2},
                      GlobeCase{"LargerThanTheScreen", 0.5, 2, 10, 30, 1}),
    [](const auto& generated) { return std::string(generated.param.name); });

TEST(GlobeDrawing, IsDeferredOnlyWhenNoCoordinateCanLeaveTheRange) {
    struct Case {
        double distanceAu, flattening;
        bool deferred;
    } cases[] = {
        {5.88, 0.70, true}, {5.88, -0.70, true}, {5.88, 2, true},
        {5.88, 1000, false},  // 1000 x (185 + R) leaves the range: drawn at once, and fails
        {0.01, 1, false},     // R of 50,000 pixels
    };
    for (const Case& c : cases) {
        const DiskView view = makeDiskView(c.distanceAu, 0, c.flattening);
        EXPECT_EQ(GlobeDrawing(view, 15, 15, 0).staysInCoordinateRange(), c.deferred)
            << c.distanceAu << " AU, flattening " << c.flattening;
    }
}

}  // namespace
}  // namespace jupiter::presentation
