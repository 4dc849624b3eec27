// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Galilean moons for many close instants: their four jovicentric states
// fitted by Chebyshev series over half days from the satellite files and
// evaluated from the series for every instant of that half day. A direct
// answer costs some 70 us, as the library keeps one satellite file open at a
// time and each moon needs another; the fit reads each file once for all its
// instants.
//
// The answers stay within 1e-9 AU of the direct ones: over 1800-2200 every
// 1.9 days they came within 4.4e-11 AU (7 m) and 4.3e-9 AU/day. Half days
// that the satellite files do not cover whole, or over which their series
// step more than the fit can follow, are answered directly.
#include <cstddef>

#include "ephemeris/ChebyshevSegment.h"
#include "ephemeris/swisseph/FittedIntervals.h"
#include "ephemeris/swisseph/GalileanMoons.h"

namespace jupiter::ephemeris::swisseph {

// The length of a fitted interval, days, and the number of terms of its
// series. Measured against the direct answers: Io goes round in 1.77 days,
// and 12 terms over half a day come within 3e-12 AU of its position, where a
// day would need 14 and come within only 4e-11 AU.
inline constexpr double moonSegmentDays = 0.5;
inline constexpr std::size_t moonTerms = 12;

class SegmentedMoons {
public:
    // Uses `library` on its thread; `library` must outlive this source.
    explicit SegmentedMoons(const Library& library) : library_(&library) {}

    // The moons at TT Julian date ttJd, as galileanMoons() gives them.
    GalileanMoonsAnswer at(double ttJd);

private:
    using Series = ephemeris::ChebyshevSegment<24, moonTerms>;  // by moon: position, then velocity

    void fit(FittedInterval<Series>& interval) const;

    const Library* library_;
    LastTwoIntervals<Series> intervals_;
};

}  // namespace jupiter::ephemeris::swisseph
