// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a night holds for an observer of Jupiter at a site: the Sun's setting
// and rising, Jupiter's rising, meridian passage and setting, and the window
// in which Jupiter stands high enough in a dark enough sky.
//
// Risings and settings are those of the almanacs (Explanatory Supplement to
// the Astronomical Almanac, 3rd ed., 2013, section 7.3.3): the moment the
// centre's geometric altitude passes h0, which allows 34' for the refraction
// at the horizon and, for the Sun, its semidiameter of 16'.
#include <cstdint>
#include <optional>

#include "observing/BodyTrack.h"
#include "observing/ObservingLimits.h"
#include "observing/TimeSpan.h"
#include "site/Site.h"

namespace jupiter::observing {

inline constexpr double sunRiseSetAltitudeDegrees = -0.833;      // h0 for the Sun's centre
inline constexpr double jupiterRiseSetAltitudeDegrees = -0.567;  // h0 for Jupiter's centre

// A night runs from the noon of its evening's date to the next noon, in the
// site's local mean solar time (UT plus the east longitude at 15 degrees an
// hour), so that a night is never split however the zone's clock is set.
TimeSpan nightOf(std::int64_t eveningDaysFromUnixEpoch, double longitudeDegrees);
// The date of the evening of the night an instant falls in, as days from 1970-01-01.
std::int64_t eveningOfTheNightAt(double utcMilliseconds, double longitudeDegrees);

struct NightEvents {
    // The first of each in the night; none when it does not happen (the
    // midnight Sun, the polar night, Jupiter up or down all night).
    std::optional<double> sunset, sunrise;  // UTC milliseconds
    std::optional<double> jupiterRise, jupiterTransit, jupiterSet;
    // The longest stretch of the night (the first of equal ones) with Jupiter
    // at least the lowest altitude, observed, and the Sun's centre below the
    // highest, geometric; none when there is no such moment.
    std::optional<TimeSpan> window;
};

// The events of a night, the bodies' vectors and TT - UT from `bodies`; TT - UT
// is taken at the middle of the night, from which it departs by under a second.
NightEvents nightEvents(BodyTrack& bodies, const site::Site& site, const ObservingLimits& limits, TimeSpan night);

}  // namespace jupiter::observing
