// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five settings of JUPITER.cfg, as read and as the numbers the program uses.
#include <string>

namespace jupiter::settings {

struct Settings {
    std::string headerLine;  // the file's first line, shown and never interpreted
    std::string etMinusUtText;              // Ephemeris Time minus Universal Time, seconds
    std::string timeZoneText;               // hours
    std::string latitudeGridIntervalText;   // degrees
    std::string longitudeGridIntervalText;  // degrees
    std::string flatteningFactorText;       // ratio

    // Converted once, when the values are accepted.
    double timeZone = 0;               // hours added to local time to give UT (west positive)
    double latitudeGridInterval = 0;   // degrees between drawn parallels
    double longitudeGridInterval = 0;  // degrees between drawn meridians
    double flatteningFactor = 0;       // multiplies every vertical pixel coordinate of the drawing
};

}  // namespace jupiter::settings
