// SPDX-License-Identifier: GPL-3.0-or-later
// The observer's site as it is typed, and the air taken for its refraction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "site/Atmosphere.h"
#include "site/Site.h"

namespace jupiter::site {
namespace {

using ::testing::HasSubstr;

// Checks how a typed site becomes latitude, longitude and height, and which air belongs to a
// height. Accepted texts are compared field by field, refused ones by the reason in the SiteError
// they raise, and the atmosphere by its pressure and temperature. Each test walks a table and
// names the failing row in its message.
TEST(Site, ReadsLatitudeLongitudeAndHeight) {
    struct Case {
        const char* text;
        Site site;
    };
    // The limits themselves are accepted, as are a leading plus sign, blanks around a number and
    // an exponent. A height that is left out counts as 0.
    const Case cases[] = {
        {"52.52,13.405", {52.52, 13.405, 0}},
        {"52.52,13.405,34", {52.52, 13.405, 34}},
        {"+52.52,-77.04,+1.5", {52.52, -77.04, 1.5}},
        {"-33.87, 151.21 , 58", {-33.87, 151.21, 58}},
        {"90,180,-500", {90, 180, -500}},
        {"-90,-180,10000", {-90, -180, 10000}},
        {"0,0,3e3", {0, 0, 3000}},
    };
    for (const Case& c : cases) {
        const Site site = parseSite(c.text);
        // Compared exactly: the parsed number must be the very double that the compiler makes of
        // the same literal.
        EXPECT_EQ(site.latitudeDegrees, c.site.latitudeDegrees) << c.text;
        EXPECT_EQ(site.longitudeDegrees, c.site.longitudeDegrees) << c.text;
        EXPECT_EQ(site.heightMetres, c.site.heightMetres) << c.text;
    }
}

// A number outside its range is named in the reason together with its limits; text of the wrong
// shape gets the expected form instead. strtod would take nan, inf and 0x10 as numbers, so
// refusing them needs more than a successful conversion.
TEST(Site, RefusesOtherTextAndValuesBeyondTheEarth) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const char* const form = "expected LAT,LON[,HEIGHT]";
    const Case cases[] = {
        {"90.5,0", "latitude 90.5 is outside -90 to 90 degrees"},
        {"-91,0", "latitude -91 is outside -90 to 90 degrees"},
        {"0,180.01", "longitude 180.01 is outside -180 to 180 degrees"},
        {"0,-200", "longitude -200 is outside -180 to 180 degrees"},
        {"0,0,-501", "height -501 is outside -500 to 10000 metres"},
        {"0,0,10000.5", "height 10000.5 is outside -500 to 10000 metres"},
        {"52.5", form},
        {"", form},
        {"52.5,13.4,34,1", form},
        {"52.5,", form},
        {",13.4", form},
        {"52.5;13.4", form},
        {"52.5N,13.4E", form},
        {"nan,0", form},
        {"0,inf", form},
        {"+-5,0", form},
        {"--5,0", form},
        {"0x10,0", form},
    };
    for (const Case& c : cases) {
        try {
            parseSite(c.text);
            // Reached only if parseSite returned without throwing. ADD_FAILURE records this and
            // lets the remaining cases run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SiteError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.text;
        }
    }
}

// The U.S. Standard Atmosphere 1976 (NOAA-S/T 76-1562), its table of
// pressure and temperature by height.
TEST(Atmosphere, IsTheStandardAtmosphereAtTheSitesHeight) {
    struct Case {
        double heightMetres, pressureHectopascals, temperatureCelsius;
    };
    // The temperature does not fall by exactly 6.5 degrees per geometric kilometre, which would
    // give -50.00 at 10000 m. The fall is linear in geopotential height, about 9984.3 m there, and
    // 15 - 6.5 x 9.9843 gives -49.90. The tolerance of 0.01 tells the two apart.
    const Case cases[] = {
        {-500, 1074.78, 18.25}, {0, 1013.25, 15.00},   {1000, 898.76, 8.50},
        {3000, 701.21, -4.49},  {10000, 265.00, -49.90},
    };
    for (const Case& c : cases) {
        const Atmosphere air = standardAtmosphereAt(c.heightMetres);
        EXPECT_NEAR(air.pressureHectopascals, c.pressureHectopascals, 0.01) << c.heightMetres;
        EXPECT_NEAR(air.temperatureCelsius, c.temperatureCelsius, 0.01) << c.heightMetres;
    }
}

}  // namespace
}  // namespace jupiter::site
