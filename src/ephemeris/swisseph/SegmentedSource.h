// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and rotations for many close instants: each body's state and the
// rotation to the true equator of date are fitted by a Chebyshev series over a
// day (0h to 24h TT) from the direct answers and evaluated from the series for
// every instant of that day. The ephemeris files are such series already, and
// a table that steps through time in minutes asks 1440 instants of each day.
//
// The answers stay within 1e-9 AU of the direct ones: over 1900-2100 at
// six-hour steps they came within 2.1e-10 AU and 1.3e-9 AU/day, and within
// 5e-12 AU on all but a few days. Days are answered directly where the JPL
// files do not cover them whole, where the source of a state changes within
// them (Jupiter's centre of body at the end of the satellite files), and where
// the files' own series step within them (the Sun and the Earth on 200 days
// of those two centuries); the analytical theory is always answered directly.
#include <array>
#include <cstddef>

#include "ephemeris/ChebyshevSegment.h"
#include "ephemeris/swisseph/DirectSource.h"
#include "ephemeris/swisseph/FittedIntervals.h"

namespace jupiter::ephemeris::swisseph {

// The length of a fitted interval, days, and the number of terms of its
// series. Measured against the direct answers: 10 terms over a day reach the
// files' own smoothness, a few 1e-12 AU; 6 terms over a day, 1e-14 in the
// elements of the rotation.
inline constexpr double segmentDays = 1.0;
inline constexpr std::size_t stateTerms = 10;
inline constexpr std::size_t rotationTerms = 6;

class SegmentedSource final : public StateSource {
public:
    // Uses `library` on its thread; `library` must outlive this source.
    explicit SegmentedSource(const Library& library) : direct_(library) {}

    Theory theoryAt(double ttJd) const override { return direct_.theoryAt(ttJd); }
    BodyState state(Body body, double ttJd, Theory theory) override;
    // From the day's series of the position alone.
    BodyState position(Body body, double ttJd, Theory theory) override;
    Matrix3 celestialToTrueOfDate(double ttJd) override;

private:
    using StateSeries = ephemeris::ChebyshevSegment<6, stateTerms>;  // position, then velocity
    using RotationSeries = ephemeris::ChebyshevSegment<9, rotationTerms>;

    void fit(FittedInterval<StateSeries>& day, Body body);
    const FittedInterval<StateSeries>& dayOf(Body body, double ttJd);

    DirectSource direct_;
    std::array<LastTwoIntervals<StateSeries>, 3> bodies_{};  // by Body
    LastTwoIntervals<RotationSeries> rotation_;
};

}  // namespace jupiter::ephemeris::swisseph
