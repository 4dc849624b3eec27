// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam where the source of positions varies: every source gives the same
// places, in a frame it names, and names itself for the output.
#include <string_view>

#include "ephemeris/Frame.h"
#include "ephemeris/positions/Places.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::ephemeris::positions {

// The years in which a source's errors stay within the figures its
// documentation gives, from the first to before the last.
struct VouchedYears {
    int from = 0;
    int to = 0;
};

class PositionSource {
public:
    virtual ~PositionSource() = default;
    // The places at an instant of dynamical time.
    virtual Places placesAt(const timekeeping::DayCounts& instant) const = 0;
    // The frame of the places' directions.
    virtual Frame frame() const = 0;
    // A short name for a position_source column, such as "short-series".
    virtual std::string_view name() const = 0;
    virtual VouchedYears vouchedYears() const = 0;
};

}  // namespace jupiter::ephemeris::positions
