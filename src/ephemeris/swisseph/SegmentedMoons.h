// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Galilean moons for many close instants: their four jovicentric states
// fitted by Chebyshev series over days from the satellite files and
// evaluated from the series for every instant of that day. A direct
// answer costs some 70 us, as the library keeps one satellite file open at a
// time and each moon needs another; the fit reads each file once for all its
// instants.
//
// The answers stay within 1e-9 AU of the direct ones: with half days of 12
// terms, over 1800-2200 every 1.9 days they came within 4.4e-11 AU (7 m) and
// 4.3e-9 AU/day; with days of 16 terms, at the instants of
// GalileanMoonsTest, within 3.8e-11 AU and 4.4e-9 AU/day, as with half days
// (2.5e-11 AU, 2.6e-9 AU/day there). Days that the satellite files do not
// cover whole, or over which their series step more than the fit can
// follow, are answered directly.
#include <cstddef>

#include "ephemeris/ChebyshevSegment.h"
#include "ephemeris/swisseph/FittedIntervals.h"
#include "ephemeris/swisseph/GalileanMoons.h"

namespace jupiter::ephemeris::swisseph {

// The length of a fitted interval, days, and the number of terms of its
// series. Measured against the direct answers: Io goes round in 1.77 days,
// and 12 terms over half a day come within 3e-12 AU of its position, where a
// day would need 14 and come within only 4e-11 AU. A day of 16 terms reads
// the files at 19 instants a day where two half days read them at 30: a
// year of hourly rows of jupiter-tables with the moons then takes 2.05e9
// instructions (callgrind) against 2.49e9, and 1.13e9 without the moons.
inline constexpr double moonSegmentDays = 1.0;
inline constexpr std::size_t moonTerms = 16;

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
