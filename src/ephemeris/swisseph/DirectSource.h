// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions from the Swiss Ephemeris and rotations from ERFA, computed afresh
// at every call: the reference answer, and the faster one for instants that
// lie days apart.
#include "ephemeris/swisseph/Library.h"
#include "ephemeris/swisseph/StateSource.h"

namespace jupiter::ephemeris::swisseph {

// The longest light time from Jupiter to the Earth, days (6.5 AU at the
// conjunction with the Sun, aphelion, 499 s each): the JPL files are used for
// an instant only when they also reach this far before it.
inline constexpr double longestLightTimeDays = 0.04;

class DirectSource final : public StateSource {
public:
    // Uses `library` on its thread; `library` must outlive this source.
    explicit DirectSource(const Library& library) : library_(&library) {}

    Theory theoryAt(double ttJd) const override;
    BodyState state(Body body, double ttJd, Theory theory) override;
    Matrix3 celestialToTrueOfDate(double ttJd) override;

    const Library& library() const { return *library_; }

private:
    const Library* library_;
};

}  // namespace jupiter::ephemeris::swisseph
