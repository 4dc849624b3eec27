// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of a whole run's last screen, which the window and the picture
// show, against those the program painted when every operation painted at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "app/MainFlow.h"
#include "support/ScriptedRun.h"

namespace jupiter::app {
namespace {

// FNV-1a, 64 bits, over the 640 x 350 palette numbers.
std::uint64_t fingerprint(const console::ScreenModel& screen) {
    std::uint64_t hash = 14695981039346656037u;
    for (std::uint8_t pixel : screen.pixels()) hash = (hash ^ pixel) * 1099511628211u;
    return hash;
}

constexpr std::uint64_t eagerResultScreen = 5731005164651845848u;

TEST(ResultScreen, PixelsAreThoseOfPaintingEachOperationAtOnce) {
    testing::TemporaryDirectory directory;
    testing::writeFile("JUPITER.cfg", testing::defaultSettingsFile);
    testing::ScriptedConsole scripted("\n\nn\n1990,9,15\nn\n20,0,0\nN\n");
    std::ostringstream errors;
    ASSERT_EQ(runProgram(scripted.console, errors), 0);
    EXPECT_EQ(fingerprint(scripted.console.screen()), eagerResultScreen);
}

}  // namespace
}  // namespace jupiter::app
