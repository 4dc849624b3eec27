// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observer's place on the Earth: geodetic latitude and longitude on the
// WGS84 ellipsoid and the height above it, as GPS receivers and maps give them.
#include <stdexcept>
#include <string_view>

namespace jupiter::site {

struct Site {
    double latitudeDegrees = 0;   // geodetic, north positive, -90 to 90
    double longitudeDegrees = 0;  // east positive (ISO 6709), -180 to 180
    double heightMetres = 0;      // above the ellipsoid, -500 to 10 000
};

inline constexpr double largestLatitudeDegrees = 90;
inline constexpr double largestLongitudeDegrees = 180;
inline constexpr double lowestHeightMetres = -500;     // below the shore of the Dead Sea (-430 m)
inline constexpr double highestHeightMetres = 10000;  // above the highest mountains

class SiteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "LAT,LON" or "LAT,LON,HEIGHT" in decimal degrees and metres, the order and
// signs of ISO 6709 ("52.52,13.405,34"; a leading + is allowed). Throws
// SiteError with the reason for any other text or for a value beyond the
// limits above.
Site parseSite(std::string_view text);

}  // namespace jupiter::site
