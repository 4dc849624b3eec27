// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A function of time that is costly to evaluate, held day by day (0h TT to
// 0h TT) as Chebyshev series fitted when a day is first asked for. A search
// that walks forward through time asks for one day after another, and for a
// light time into the day before, so the last two days are kept: the memory
// stays that of two series however long the walk.
#include <cstddef>

#include "ephemeris/ChebyshevSegment.h"
#include "ephemeris/LastTwoFits.h"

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
        const auto refit = [&sample](Series& day, double start) { day.fitBySampling(start, dayLength, sample); };
        return days_.intervalOf(ttJulianDate, dayLength, refit).evaluate(ttJulianDate);
    }

private:
    static constexpr double dayLength = 1.0;  // days

    LastTwoFits<Series> days_;
};

}  // namespace jupiter::ephemeris::moons
