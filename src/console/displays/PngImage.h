#pragma once
// The screen as a picture at the original display's 4:3 shape: 1280 x 960,
// every screen pixel two image pixels wide and the 350 rows stretched to 960
// by nearest neighbour, in the EGA palette.
#include <string>

#include "console/ScreenModel.h"

namespace jupiter::console {

inline constexpr int pngWidth = 1280;
inline constexpr int pngHeight = 960;

// The screen row shown on a row of the image.
constexpr int screenRowOfImageRow(int imageRow) { return imageRow * screenHeight / pngHeight; }

// Writes the picture; throws ConsoleFailure with the reason when it cannot.
void writeScreenPng(const ScreenModel& screen, const std::string& path);

}  // namespace jupiter::console
