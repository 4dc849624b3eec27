// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/Atmosphere.h"

#include <cmath>

namespace jupiter::site {
namespace {

// ISO 2533 / U.S. Standard Atmosphere 1976, sea level and troposphere.
constexpr double seaLevelPressureHectopascals = 1013.25;
constexpr double seaLevelTemperatureKelvin = 288.15;
constexpr double lapseRateKelvinPerMetre = 0.0065;
constexpr double standardGravityMetresPerSecond2 = 9.80665;
constexpr double molarMassOfAirKilogramsPerMole = 0.0289644;
constexpr double gasConstantJoulesPerMoleKelvin = 8.31446;
constexpr double zeroCelsiusInKelvin = 273.15;
// The radius that turns a height into the geopotential height the
// atmosphere's formulas take: H = r Z / (r + Z).
constexpr double geopotentialEarthRadiusMetres = 6356766;

constexpr double middlingRelativeHumidity = 0.5;
constexpr double visualWavelengthMicrometres = 0.55;

}  // namespace

Atmosphere standardAtmosphereAt(double heightMetres) {
    const double geopotentialMetres =
        geopotentialEarthRadiusMetres * heightMetres / (geopotentialEarthRadiusMetres + heightMetres);
    const double temperatureKelvin = seaLevelTemperatureKelvin - lapseRateKelvinPerMetre * geopotentialMetres;
    const double exponent = standardGravityMetresPerSecond2 * molarMassOfAirKilogramsPerMole /
                            (gasConstantJoulesPerMoleKelvin * lapseRateKelvinPerMetre);  // 5.2559
    Atmosphere air;
    air.pressureHectopascals =
        seaLevelPressureHectopascals * std::pow(temperatureKelvin / seaLevelTemperatureKelvin, exponent);
    air.temperatureCelsius = temperatureKelvin - zeroCelsiusInKelvin;
    air.relativeHumidity = middlingRelativeHumidity;
    air.wavelengthMicrometres = visualWavelengthMicrometres;
    return air;
}

}  // namespace jupiter::site
