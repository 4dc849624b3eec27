// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A vector-valued function of time over one interval as a Chebyshev series,
// fitted by interpolation at the Chebyshev nodes: the form in which the
// precise ephemerides are read and in which the moons' searches keep what
// they ask for many times.
//
// Interpolation at the N zeros of T_N is the discrete cosine transform of the
// samples and comes within a small factor of the best polynomial of degree
// N - 1 (W. H. Press et al., Numerical Recipes, 3rd ed., section 5.8; J. P.
// Boyd, Chebyshev and Fourier Spectral Methods, 2nd ed., Dover 2001, ch. 4).
// JPL's ephemerides are stored the same way, a series per body per interval
// (E. M. Standish, "JPL planetary and lunar ephemerides", 1998).
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace jupiter::ephemeris {

template <std::size_t Components, std::size_t Nodes>
class ChebyshevSegment {
public:
    using Values = std::array<double, Components>;

    // The instants of the samples that a fit over [start, start + length] takes.
    static std::array<double, Nodes> nodeTimes(double start, double length) {
        std::array<double, Nodes> times{};
        for (std::size_t node = 0; node < Nodes; ++node) times[node] = start + length * (std::cos(nodeAngle(node)) + 1) / 2;
        return times;
    }

    // Fits over [start, start + length] days to the samples at nodeTimes().
    void fit(double start, double length, const std::array<Values, Nodes>& samples) {
        start_ = start;
        length_ = length;
        coefficients_ = {};
        for (std::size_t node = 0; node < Nodes; ++node) {
            for (std::size_t degree = 0; degree < Nodes; ++degree) {
                const double weight = (degree == 0 ? 1.0 : 2.0) / Nodes *
                                      std::cos(static_cast<double>(degree) * nodeAngle(node));
                for (std::size_t c = 0; c < Components; ++c) coefficients_[c][degree] += weight * samples[node][c];
            }
        }
    }

    // The same, with sample(t) -> Values called at each node.
    template <class Sample>
    void fitBySampling(double start, double length, Sample&& sample) {
        const std::array<double, Nodes> times = nodeTimes(start, length);
        std::array<Values, Nodes> samples{};
        for (std::size_t node = 0; node < Nodes; ++node) samples[node] = sample(times[node]);
        fit(start, length, samples);
    }

    double start() const { return start_; }

    // The series at t, which should lie in the interval.
    Values evaluate(double t) const { return evaluateLeading<Components>(t); }

    // The first `Count` components alone, as evaluate() gives them.
    template <std::size_t Count>
    std::array<double, Count> evaluateLeading(double t) const {
        static_assert(Count <= Components);
        // T_0 .. T_{N-1} at x in [-1, 1] by their recurrence.
        std::array<double, Nodes> chebyshev{};
        const double x = 2 * (t - start_) / length_ - 1;
        chebyshev[0] = 1;
        if constexpr (Nodes > 1) chebyshev[1] = x;
        for (std::size_t k = 2; k < Nodes; ++k) chebyshev[k] = 2 * x * chebyshev[k - 1] - chebyshev[k - 2];
        std::array<double, Count> values{};
        for (std::size_t c = 0; c < Count; ++c) {
            double sum = 0;
            for (std::size_t k = 0; k < Nodes; ++k) sum += coefficients_[c][k] * chebyshev[k];
            values[c] = sum;
        }
        return values;
    }

private:
    // The node's angle: the zeros of T_N lie at cos((node + 1/2) pi / N).
    static double nodeAngle(std::size_t node) { return std::numbers::pi * (static_cast<double>(node) + 0.5) / Nodes; }

    double start_ = std::nan("");
    double length_ = 0;
    std::array<std::array<double, Nodes>, Components> coefficients_{};
};

}  // namespace jupiter::ephemeris
