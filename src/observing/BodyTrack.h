// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter's and the Sun's vectors at any time of a listing or a search, from
// the position source at nodes four days apart: at each time, the cubic
// through the four nodes around it (Lagrange's formula), component by
// component.
//
// The error is that of the fourth-order term, which at the middle of the
// nodes is 6 d^4 f'''' for the step of 4 days. The fourth derivative of the
// vectors comes from the Earth: its orbit, w^4 x 1 au with w = 2 pi / 365.25 d,
// and its monthly swing of 4670 km about the Earth-Moon barycentre, with
// w = 2 pi / 27.3 d, some 9e-8 au/day^4 each. The vectors then stray by up to
// 1.1e-6 au, 0.22" at the Sun's distance and 0.05" at Jupiter's, a twentieth
// of a second in a rising or a setting, while the source answers once every
// four days instead of at every row or evaluation. (JPL's integrations cost
// some 300 us for each day they are asked about.)
#include <cstdint>
#include <functional>
#include <vector>

#include "ephemeris/positions/PositionSource.h"
#include "observing/SkyBodies.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::observing {

// TT - UT in seconds at a UTC time in milliseconds.
using TerrestrialMinusUniversal = std::function<double(double utcMilliseconds)>;

class BodyTrack {
public:
    // `source` must outlive the track.
    BodyTrack(const ephemeris::positions::PositionSource& source, TerrestrialMinusUniversal terrestrialMinusUniversal);

    // The vectors at a UTC time (milliseconds from 1970).
    SkyBodies at(double milliseconds);

    // TT - UT in seconds at a UTC time, as the track takes it.
    double terrestrialMinusUniversalSeconds(double milliseconds) const {
        return terrestrialMinusUniversal_(milliseconds);
    }

    // The spacing of the nodes.
    static constexpr std::int64_t nodeSpacingMilliseconds = 4 * timekeeping::millisecondsPerDay;

private:
    const SkyBodies& node(std::int64_t index);

    struct Node {
        std::int64_t index = 0;
        SkyBodies bodies;
    };
    const ephemeris::positions::PositionSource& source_;
    TerrestrialMinusUniversal terrestrialMinusUniversal_;
    std::vector<Node> nodes_;  // the few last used, for a listing that runs forward
};

}  // namespace jupiter::observing
