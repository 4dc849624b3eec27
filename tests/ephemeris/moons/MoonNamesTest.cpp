// SPDX-License-Identifier: GPL-3.0-or-later
// The moons' names as the command line and the column names spell them.
#include "ephemeris/moons/Moon.h"

#include <gtest/gtest.h>

namespace jupiter::ephemeris::moons {
namespace {

TEST(MoonNames, OneNameForEachMoonInOrderOfDistance) {
    EXPECT_EQ(name(Moon::io), "io");
    EXPECT_EQ(name(Moon::europa), "europa");
    EXPECT_EQ(name(Moon::ganymede), "ganymede");
    EXPECT_EQ(name(Moon::callisto), "callisto");
    for (Moon moon : allMoons) EXPECT_EQ(moonNamed(name(moon)), moon);
}

TEST(MoonNames, NoOtherSpelling) {
    for (const char* text : {"", "Io", "IO", "io ", "europe", "callisto,io", "amalthea"}) {
        EXPECT_EQ(moonNamed(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace jupiter::ephemeris::moons
