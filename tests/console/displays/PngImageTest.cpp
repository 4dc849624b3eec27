// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/displays/PngImage.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "console/Failures.h"
#include "support/ScriptedRun.h"

namespace jupiter::console {
namespace {

// Four bytes per pixel, rows from the top without padding, so the red of pixel (x, y) is the first
// byte at (y * width + x) * 4.
struct Image {
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgba;
    unsigned char red(unsigned x, unsigned y) const { return rgba[(y * width + x) * 4]; }
};

// Gives an image of 0 by 0 when the file cannot be opened as a PNG, which the callers' size checks
// then catch.
Image readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Image result;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return result;
    // Has to be set before PNG_IMAGE_SIZE, which works out the buffer from the format as well as
    // the width and height.
    image.format = PNG_FORMAT_RGBA;
    result.width = image.width;
    result.height = image.height;
    result.rgba.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr);
    return result;
}

TEST(PngImage, ShowsTheScreenAtFourToThree) {
    testing::TemporaryDirectory directory;
    ScreenModel screen;
    screen.setForeground(14);  // yellow: red 0xFF
    screen.drawLine(10, 100, 10, 100);
    writeScreenPng(screen, "screen.png");
    Image image = readPng("screen.png");
    ASSERT_EQ(image.width, 1280u);
    ASSERT_EQ(image.height, 960u);
    EXPECT_EQ(image.red(20, 275), 0xFF);  // two image pixels per screen pixel
    EXPECT_EQ(image.red(21, 275), 0xFF);
    EXPECT_EQ(image.red(22, 275), 0);
    // Rows stretch by nearest neighbour: screen row 100 covers image rows 275 to 277.
    EXPECT_EQ(image.red(20, 274), 0);
    // Image row y shows screen row y * 350 / 960, rounded down: 274 gives 99, 275 to 277 give 100,
    // and 278 gives 101.
    EXPECT_EQ(image.red(20, 276), 0xFF);
    EXPECT_EQ(image.red(20, 277), 0xFF);
    EXPECT_EQ(image.red(20, 278), 0);
}

TEST(PngImage, AFailedWriteIsReported) {
    ScreenModel screen;
    EXPECT_THROW(writeScreenPng(screen, "/nonexistent-directory/screen.png"), ConsoleFailure);
}

TEST(PngImage, AnRgbaImageKeepsEveryChannel) {
    testing::TemporaryDirectory directory;
    // Three by two, every pixel different, with opaque, clear and half-clear alpha.
    const RgbaImage written{3, 2, {255, 0, 0, 255,  0, 255, 0, 0,     0, 0, 255, 128,
                                   1, 2, 3, 4,      250, 251, 252, 253, 7, 7, 7, 255}};
    writeRgbaPng(written, "icon.png");
    const Image read = readPng("icon.png");
    EXPECT_EQ(read.width, 3u);
    EXPECT_EQ(read.height, 2u);
    // The fully clear pixel must come back with its green of 255, so the colour may not be dropped
    // or scaled by the alpha.
    EXPECT_EQ(read.rgba, written.rgba);
}

TEST(PngImage, AnRgbaImageThatCannotBeWrittenIsReported) {
    testing::TemporaryDirectory directory;
    // Two by two pixels need 16 bytes, and this has one too few.
    EXPECT_THROW(writeRgbaPng({2, 2, std::vector<std::uint8_t>(15)}, "short.png"), ConsoleFailure);
    EXPECT_THROW(writeRgbaPng({0, 0, {}}, "empty.png"), ConsoleFailure);
    EXPECT_THROW(writeRgbaPng({1, 1, {0, 0, 0, 255}}, "/nonexistent-directory/icon.png"), ConsoleFailure);
    // The wrong size must leave no file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists("short.png"));
}

}  // namespace
}  // namespace jupiter::console
