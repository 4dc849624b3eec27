// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/moons/L12Theory.h"

#include <cmath>

#include "ephemeris/moons/EquinoctialElements.h"
#include "ephemeris/moons/L12Series.h"

namespace jupiter::ephemeris::moons {
namespace {

// Evaluates the theory by summing each moon's periodic terms into equinoctial elements, turning
// those into a state about Jupiter, and rotating the state to J2000. The sums take time in days
// from the series' epoch, and nothing is kept between calls.
double sumOfCosines(std::span<const SeriesTerm> terms, double t) {
    double sum = 0;
    for (const SeriesTerm& term : terms) sum += term.amplitude * std::cos(term.phase + term.frequency * t);
    return sum;
}

double sumOfSines(std::span<const SeriesTerm> terms, double t) {
    double sum = 0;
    for (const SeriesTerm& term : terms) sum += term.amplitude * std::sin(term.phase + term.frequency * t);
    return sum;
}

// The series of a complex element, sum A exp(i arg): its real and imaginary parts.
struct ComplexSum {
    double real = 0, imaginary = 0;
};

// Cosine and sine share one argument, so a single pass gives both parts: k and h from the
// eccentricity series, q and p from the inclination series.
ComplexSum sumOfExponentials(std::span<const SeriesTerm> terms, double t) {
    ComplexSum sum;
    for (const SeriesTerm& term : terms) {
        const double argument = term.phase + term.frequency * t;
        sum.real += term.amplitude * std::cos(argument);
        sum.imaginary += term.amplitude * std::sin(argument);
    }
    return sum;
}

EquinoctialElements elementsAt(const MoonSeries& series, double t) {
    const ComplexSum eccentricity = sumOfExponentials(series.eccentricity, t);
    const ComplexSum inclination = sumOfExponentials(series.inclination, t);
    return {
        .a = sumOfCosines(series.semiMajorAxis, t),
        .meanLongitude = series.longitudeAtEpoch + series.longitudeRate * t + sumOfSines(series.longitude, t),
        .k = eccentricity.real,
        .h = eccentricity.imaginary,
        .q = inclination.real,
        .p = inclination.imaginary,
    };
}

// The components weight the frame's axes, so (1, 0, 0) becomes jovianAxesInJ2000[0].
Vector3 jovianToJ2000(Vector3 v) {
    return v.x * jovianAxesInJ2000[0] + v.y * jovianAxesInJ2000[1] + v.z * jovianAxesInJ2000[2];
}

}  // namespace

MoonStates l12States(double ttJulianDate) {
    // For example, Julian date 2451545.0 gives t = 18262.5 days; dates before the epoch give a
    // negative t.
    const double t = ttJulianDate - l12EpochJulianDate;
    MoonStates states;
    for (Moon moon : allMoons) {
        const MoonSeries& series = l12Series[index(moon)];
        const State jovian = stateFromElements(elementsAt(series, t), series.mu);
        // The axes are fixed in time, so the velocity takes the same rotation as the position,
        // with no added term.
        states[index(moon)] = {jovianToJ2000(jovian.position), jovianToJ2000(jovian.velocity)};
    }
    return states;
}

}  // namespace jupiter::ephemeris::moons
