// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPL's satellite ephemeris behind the moons' source interface. Where the
// files do not answer an instant (they are not installed, or it lies outside
// 1800-2200) the L1.2 theory answers it.
#include "ephemeris/moons/L12Theory.h"
#include "ephemeris/moons/MoonSource.h"
#include "ephemeris/swisseph/SegmentedMoons.h"

namespace jupiter::ephemeris::swisseph {

class JplMoons final : public moons::MoonSource {
public:
    // Uses `library` on its thread; `library` must outlive this source.
    explicit JplMoons(const Library& library) : library_(library), moons_(library) {}

    moons::MoonStates states(double ttJulianDate) const override;
    std::string_view name() const override { return sourceName(Source::jplSatelliteEphemeris); }
    // Whether the satellite files answer every instant from `first` to `last` (TT Julian dates).
    bool answers(double firstTtJulianDate, double lastTtJulianDate) const;

private:
    const Library& library_;
    mutable SegmentedMoons moons_;  // the fits of the half days last asked for
};

}  // namespace jupiter::ephemeris::swisseph
