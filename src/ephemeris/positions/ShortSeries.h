// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometric positions of the Sun and Jupiter from the low-precision series of
// T. C. Van Flandern and K. F. Pulkkinen, "Low-precision formulae for
// planetary positions", Astrophysical Journal Supplement 41, 391 (1979).
#include "ephemeris/AngleConstants.h"
#include "ephemeris/positions/PositionSource.h"

namespace jupiter::ephemeris::positions {

// The results and the working values of one evaluation of the series.
struct PositionSeries {
    // Fundamental arguments, radians, 0 to below 2 pi.
    double sunMeanLongitude = 0, sunMeanAnomaly = 0;
    double jupiterMeanLongitude = 0, jupiterMeanAnomaly = 0, saturnMeanAnomaly = 0;
    double sunLongitude = 0;                  // geocentric, radians, not reduced
    double jupiterHeliocentricLongitude = 0;  // radians, not reduced
    double jupiterHeliocentricLatitude = 0;   // radians
    double x = 0, y = 0;                      // AU, x from the Earth towards the Sun
    double jupiterGeocentricLongitude = 0;    // radians, not reduced
    double jupiterGeocentricLatitude = 0;     // radians
    double obliquity = 0;                     // radians
    SineCosine jupiterHeliocentricLatitudeSineCosine, obliquitySineCosine;

    double sunEarthDistance = 0;       // AU
    double sunJupiterDistance = 0;     // AU
    double earthJupiterDistance = 0;   // AU
    double jupiterRightAscension = 0;  // radians, mean equator and equinox of date
    double jupiterDeclination = 0;     // radians
};

// `daysFromJ2000` in days, `centuriesFrom1900` in Julian centuries.
PositionSeries computePositions(double daysFromJ2000, double centuriesFrom1900);

// Light time across one astronomical unit, days, as the series' users have
// always taken it.
inline constexpr double lightDaysPerAu = singlePrecision(0.0057755f);

// The places from the series: directions on the mean equator and equinox of
// date, geometric (no light time, no aberration), the light time from the
// geometric distance.
Places placesFromSeries(const PositionSeries& series);

inline constexpr std::string_view shortSeriesName = "short-series";

class ShortSeries final : public PositionSource {
public:
    Places placesAt(const timekeeping::DayCounts& instant) const override;
    // From the series' heliocentric Jupiter one light time earlier (found by
    // iterating on the distance) and its Earth at the instant, on the mean
    // equator of date; the velocity by a central difference over 0.1 day.
    JupiterVectors jupiterVectorsAt(const timekeeping::DayCounts& instant) const override;
    Frame frame() const override { return Frame::meanEquatorOfDate; }
    std::string_view name() const override { return shortSeriesName; }
    // Measured against VSOP87 (PyEphem) century by century: from 1400 to
    // 2300 within 0.25 degrees in the central meridians, 0.1 in the position
    // angle, 0.05 in the declination of the Earth and 0.006 AU in the
    // distance; 0.7, 0.5, 0.2 degrees at the year 0 and 5, 3.6, 4.4 degrees
    // by 9999.
    VouchedYears vouchedYears() const override { return {{1400, 2300}, "their errors grow to degrees"}; }
    // Every year of the proleptic Gregorian calendar the program reads.
    YearSpan answeredYears() const override { return {0, 10000}; }
};

}  // namespace jupiter::ephemeris::positions
