// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen as a picture at the original display's 4:3 shape: 1280 x 960,
// every screen pixel two image pixels wide and the 350 rows stretched to 960
// by nearest neighbour, in the EGA palette.
#include <cstdint>
#include <string>
#include <vector>

#include "console/ScreenModel.h"

namespace jupiter::console {

inline constexpr int pngWidth = 1280;
inline constexpr int pngHeight = 960;

// The screen row shown on a row of the image.
constexpr int screenRowOfImageRow(int imageRow) { return imageRow * screenHeight / pngHeight; }

// Writes the picture; throws ConsoleFailure with the reason when it cannot.
void writeScreenPng(const ScreenModel& screen, const std::string& path);

// An image of any size, 8-bit red, green, blue and alpha per pixel, rows from the top.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

// Writes the image; throws ConsoleFailure when it cannot, or when the bytes do not match the size.
void writeRgbaPng(const RgbaImage& image, const std::string& path);

}  // namespace jupiter::console
