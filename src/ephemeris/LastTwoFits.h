// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fits of the two intervals of time last asked for. A search or a table
// that walks forward through time asks for one interval after another, and a
// light time at the start of one reaches back into the one before, so two are
// kept: the memory stays that of two fits however long the walk.
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace jupiter::ephemeris {

template <class Fit>
class LastTwoFits {
public:
    // The fit of the interval of `lengthDays` that holds ttJd, counted from
    // 0h TT (a Julian date ending in .5, so that a day is one interval, or
    // two, or four): one of the two kept, or else the one used less recently,
    // given first to refit(fit, start). An interval is kept only once its
    // refit has returned.
    template <class Refit>
    Fit& intervalOf(double ttJd, double lengthDays, Refit&& refit) {
        const double start = std::floor((ttJd - 0.5) / lengthDays) * lengthDays + 0.5;
        for (std::size_t i = 0; i < starts_.size(); ++i) {
            if (starts_[i] == start) {
                lastUsed_ = i;
                return fits_[i];
            }
        }
        lastUsed_ = 1 - lastUsed_;
        starts_[lastUsed_] = noStart;
        refit(fits_[lastUsed_], start);
        starts_[lastUsed_] = start;
        return fits_[lastUsed_];
    }

private:
    static constexpr double noStart = std::numeric_limits<double>::quiet_NaN();  // equal to no start

    std::array<double, 2> starts_{noStart, noStart};
    std::array<Fit, 2> fits_{};
    std::size_t lastUsed_ = 0;
};

}  // namespace jupiter::ephemeris
