// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A function of time that is costly to evaluate, held day by day (0h TT to
// 0h TT) as Chebyshev series fitted when a day is first asked for. A search
// that walks forward through time asks for one day after another, and for a
// light time into the day before, so the last two days are kept: the memory
// stays that of two series however long the walk.
#include <array>
#include <cmath>
#include <cstddef>

#include "ephemeris/ChebyshevSegment.h"

namespace jupiter::ephemeris::moons {

template <std::size_t Components, std::size_t Nodes>
class DayFits {
public:
    using Series = ChebyshevSegment<Components, Nodes>;
    using Values = typename Series::Values;

    // The values at `ttJulianDate` from the series of its day, fitted first
    // with sample(t) -> Values at the day's nodes when that day is not kept.
    template <class Sample>
    Values at(double ttJulianDate, Sample&& sample) {
        const double start = std::floor(ttJulianDate - 0.5) + 0.5;  // 0h TT of its day
        for (std::size_t i = 0; i < days_.size(); ++i) {
            if (days_[i].start() == start) {
                lastUsed_ = i;
                return days_[i].evaluate(ttJulianDate);
            }
        }
        lastUsed_ = 1 - lastUsed_;
        days_[lastUsed_].fitBySampling(start, 1.0, sample);
        return days_[lastUsed_].evaluate(ttJulianDate);
    }

private:
    std::array<Series, 2> days_{};
    std::size_t lastUsed_ = 0;
};

}  // namespace jupiter::ephemeris::moons
