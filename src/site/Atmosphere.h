// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The air the refraction is computed for. Without a barometer at hand the
// program takes the standard atmosphere at the site's height: the refraction
// scales with the pressure over the temperature, so a site at 3000 m sees about
// 70 % of the sea-level value. Real nights depart from it by a few per cent,
// and near the horizon by far more (see Horizon.h).
namespace jupiter::site {

struct Atmosphere {
    double pressureHectopascals = 0;
    double temperatureCelsius = 0;
    double relativeHumidity = 0;  // 0 to 1
    double wavelengthMicrometres = 0;
};

// The International Standard Atmosphere's troposphere (ISO 2533:1975; the
// U.S. Standard Atmosphere 1976 below 11 km): 1013.25 hPa and 15 °C at sea
// level, the temperature falling 6.5 K per geopotential kilometre, the
// pressure as p0 (T / T0)^(g0 M / (R L)). Humidity 50 %, a middling night, whose effect on
// the refraction at visible wavelengths is below 0.2 %; light of 0.55 µm, the
// middle of the visual band.
Atmosphere standardAtmosphereAt(double heightMetres);

}  // namespace jupiter::site
