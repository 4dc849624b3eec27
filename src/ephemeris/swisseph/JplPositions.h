// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPL's integrations behind the program's position interface: the places of
// the Sun, the Earth and Jupiter's centre of body on the J2000 equator, the
// light time iterated, and Jupiter's apparent direction of date for the
// position angle of the axis (Meeus, Astronomical Algorithms, ch. 43).
#include "ephemeris/positions/PositionSource.h"
#include "ephemeris/swisseph/JupiterFromEarth.h"
#include "ephemeris/swisseph/Library.h"
#include "ephemeris/swisseph/SegmentedSource.h"

namespace jupiter::ephemeris::swisseph {

inline constexpr std::string_view jplPositionsName = "jpl";

class JplPositions final : public positions::PositionSource {
public:
    // Uses `library` on its thread; `library` must outlive this source.
    explicit JplPositions(const Library& library);

    positions::Places placesAt(const timekeeping::DayCounts& instant) const override;
    positions::Places placesForMeridiansAt(const timekeeping::DayCounts& instant) const override;
    positions::JupiterVectors jupiterVectorsAt(const timekeeping::DayCounts& instant) const override;
    Frame frame() const override { return Frame::j2000; }
    std::string_view name() const override { return jplPositionsName; }
    // The span of DE431 as the Debian package carries it (swe-basic-data);
    // outside it, and wherever the files are missing, S. L. Moshier's theory
    // answers, about 1" from DE431 inside the span.
    positions::VouchedYears vouchedYears() const override {
        return {{1800, 2400}, "S. L. Moshier's analytical theory answers, not measured there"};
    }
    // Moshier's theory, as the library reports where it stops, reaches from
    // JD 625000.5 to 2818000.5 (3001 BC to AD 3003).
    positions::YearSpan answeredYears() const override { return {-3000, 3000}; }

private:
    enum class ApparentDirection { wanted, notWanted };
    positions::Places places(const timekeeping::DayCounts& instant, ApparentDirection apparent) const;

    // The day's fits are the source's memory of what it was last asked.
    mutable SegmentedSource states_;
    // The mean obliquity of the ecliptic at J2000.0, on which the
    // heliocentric longitudes are counted, and its sine and cosine.
    double obliquity_;
    SineCosine obliquitySineCosine_;
};

}  // namespace jupiter::ephemeris::swisseph
