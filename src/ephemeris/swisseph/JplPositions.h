// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPL's integrations behind the program's position interface: the places of
// the Sun, the Earth and Jupiter's centre of body on the J2000 equator, the
// light time iterated, and Jupiter's apparent direction of date for the
// position angle of the axis (Meeus, Astronomical Algorithms, ch. 43).
#include "ephemeris/positions/PositionSource.h"
#include "ephemeris/swisseph/Library.h"
#include "ephemeris/swisseph/SegmentedSource.h"

namespace jupiter::ephemeris::swisseph {

inline constexpr std::string_view jplPositionsName = "jpl";

class JplPositions final : public positions::PositionSource {
public:
    // Uses `library` on its thread; `library` must outlive this source.
    explicit JplPositions(const Library& library) : states_(library) {}

    positions::Places placesAt(const timekeeping::DayCounts& instant) const override;
    positions::JupiterVectors jupiterVectorsAt(const timekeeping::DayCounts& instant) const override;
    Frame frame() const override { return Frame::j2000; }
    std::string_view name() const override { return jplPositionsName; }
    // The span of DE431 as the Debian package carries it.
    positions::VouchedYears vouchedYears() const override { return {1800, 2400}; }

private:
    // The day's fits are the source's memory of what it was last asked.
    mutable SegmentedSource states_;
};

}  // namespace jupiter::ephemeris::swisseph
