// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/moons/ChebyshevMoons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace jupiter::ephemeris::moons {
namespace {

constexpr double halfSegment = ChebyshevMoons::segmentDays / 2;

// The coordinate `axis` (0, 1, 2 for x, y, z) of a vector.
double component(Vector3 v, std::size_t axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

ChebyshevMoons::ChebyshevMoons(const MoonSource& source, double firstTt, double lastTt)
    : firstTt_(firstTt), lastTt_(lastTt), sourceName_(source.name()) {
    if (!(lastTt > firstTt)) throw std::invalid_argument("ChebyshevMoons: the span must end after it starts");
    const auto count = static_cast<std::size_t>(std::ceil((lastTt - firstTt) / segmentDays));
    segments_.resize(count);

    // The fit at the nodes x_j = cos(pi (j + 1/2) / n), the zeros of T_n:
    // c_k = (2 / n) sum_j f(x_j) cos(pi k (j + 1/2) / n), with c_0 halved,
    // is the series of degree n - 1 that interpolates f there (Press et al.,
    // Numerical Recipes, 3rd ed., section 5.8).
    constexpr int n = terms;
    std::array<double, n> nodes{};
    std::array<std::array<double, n>, n> cosines{};  // [k][j]
    for (int j = 0; j < n; ++j) {
        nodes[j] = std::cos(std::numbers::pi * (j + 0.5) / n);
        for (int k = 0; k < n; ++k) cosines[k][j] = std::cos(std::numbers::pi * k * (j + 0.5) / n);
    }
    for (std::size_t s = 0; s < count; ++s) {
        const double middle = firstTt + (static_cast<double>(s) + 0.5) * segmentDays;
        std::array<MoonStates, n> samples;
        for (int j = 0; j < n; ++j) samples[j] = source.states(middle + halfSegment * nodes[j]);
        for (Moon moon : allMoons) {
            for (std::size_t axis = 0; axis < 3; ++axis) {
                std::array<double, n>& c = segments_[s][3 * index(moon) + axis];
                for (int k = 0; k < n; ++k) {
                    double sum = 0;
                    for (int j = 0; j < n; ++j) sum += component(samples[j][index(moon)].position, axis) * cosines[k][j];
                    c[k] = (k == 0 ? 1.0 : 2.0) * sum / n;
                }
            }
        }
    }
}

MoonStates ChebyshevMoons::states(double ttJulianDate) const {
    if (!(ttJulianDate >= firstTt_ && ttJulianDate <= lastTt_)) {
        throw std::out_of_range("ChebyshevMoons: an instant outside the fitted span");
    }
    const auto s = std::min(static_cast<std::size_t>((ttJulianDate - firstTt_) / segmentDays), segments_.size() - 1);
    const double middle = firstTt_ + (static_cast<double>(s) + 0.5) * segmentDays;
    const double x = (ttJulianDate - middle) / halfSegment;

    // T_k(x) and its derivative T'_k(x), by T_k+1 = 2x T_k - T_k-1 and
    // T'_k+1 = 2 T_k + 2x T'_k - T'_k-1.
    std::array<double, terms> t{}, dt{};
    t[0] = 1, t[1] = x, dt[0] = 0, dt[1] = 1;
    for (int k = 1; k + 1 < terms; ++k) {
        t[k + 1] = 2 * x * t[k] - t[k - 1];
        dt[k + 1] = 2 * t[k] + 2 * x * dt[k] - dt[k - 1];
    }

    const Segment& segment = segments_[s];
    std::array<double, 3 * allMoons.size()> position{}, velocity{};
    for (std::size_t i = 0; i < segment.size(); ++i) {
        for (int k = 0; k < terms; ++k) {
            position[i] += segment[i][k] * t[k];
            velocity[i] += segment[i][k] * dt[k];
        }
    }
    MoonStates states;
    for (Moon moon : allMoons) {
        const std::size_t i = 3 * index(moon);
        states[index(moon)] = {{position[i], position[i + 1], position[i + 2]},
                               Vector3{velocity[i], velocity[i + 1], velocity[i + 2]} / halfSegment};
    }
    return states;
}

}  // namespace jupiter::ephemeris::moons
