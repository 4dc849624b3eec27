// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/moons/EquinoctialElements.h"

#include <cmath>

namespace jupiter::ephemeris::moons {

double eccentricLongitude(double meanLongitude, double k, double h) {
    // From F = lambda the error is about e; each step squares it, so three
    // steps reach the rounding of a double for e below 0.01 (Callisto's is
    // 0.007). The cap only guards against elements that are no orbit.
    constexpr int maximumSteps = 10;
    constexpr double tolerance = 1e-14;  // radians
    double f = meanLongitude;
    for (int step = 0; step < maximumSteps; ++step) {
        const double sinF = std::sin(f), cosF = std::cos(f);
        const double correction = (meanLongitude - f + k * sinF - h * cosF) / (1 - k * cosF - h * sinF);
        f += correction;
        if (std::abs(correction) < tolerance) break;
    }
    return f;
}

State stateFromElements(const EquinoctialElements& elements, double mu) {
    const auto [a, lambda, k, h, q, p] = elements;
    const double f = eccentricLongitude(lambda, k, h);
    const double sinF = std::sin(f), cosF = std::cos(f);

    // Position and velocity in the orbit's plane, along the axes f and g of
    // the equinoctial frame (Broucke & Cefola 1972):
    // beta = 1 / (1 + sqrt(1 - h^2 - k^2)), r = a (1 - k cos F - h sin F).
    const double beta = 1 / (1 + std::sqrt(1 - h * h - k * k));
    const double x1 = a * ((1 - h * h * beta) * cosF + h * k * beta * sinF - k);
    const double y1 = a * ((1 - k * k * beta) * sinF + h * k * beta * cosF - h);
    const double meanMotion = std::sqrt(mu / (a * a * a));  // radians/day
    const double r = a * (1 - k * cosF - h * sinF);
    const double rate = meanMotion * a * a / r;
    const double vx1 = rate * (h * k * beta * cosF - (1 - h * h * beta) * sinF);
    const double vy1 = rate * ((1 - k * k * beta) * cosF - h * k * beta * sinF);

    // The plane is the reference plane turned by i about the line of nodes:
    // the unit quaternion (cos(i/2), q, p, 0), whose rotation takes the
    // reference x and y axes to f and g.
    const double w = std::sqrt(1 - p * p - q * q);  // cos(i/2)
    const Vector3 fAxis{1 - 2 * p * p, 2 * p * q, -2 * p * w};
    const Vector3 gAxis{2 * p * q, 1 - 2 * q * q, 2 * q * w};
    return {x1 * fAxis + y1 * gAxis, vx1 * fAxis + vy1 * gAxis};
}

}  // namespace jupiter::ephemeris::moons
