// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a body's altitude passes a given one in a span of time, found with
// the events' root finder on the shape of the diurnal motion.
//
// A body culminates where its hour angle is 0 (upper culmination, on the
// meridian) or 180 degrees (lower): the zeros of the sine of the hour angle,
// which goes from negative to positive at the upper and back at the lower.
// They lie about 12 hours apart, so a grid of 3 hours cannot hide two of them.
// Between two consecutive culminations the altitude moves one way, so it
// passes a given altitude at most once there, and the culminations bracket
// each crossing; with no change of sign the body stays above or below it.
// Only near a culmination does the body's own motion in declination shift
// the true turning point of the altitude from the meridian (by under a minute
// of time below latitude 85 degrees), so that a culmination that lies close
// to the given altitude may graze it twice: there the turning point itself is
// found and brackets as well.
#include <span>
#include <vector>

#include "events/RootFinder.h"
#include "observing/TimeSpan.h"

namespace jupiter::observing {

struct Culmination {
    double milliseconds = 0;
    bool upper = true;  // on the meridian; false: the lower, 12 hours from it
};

// The culminations in the span, in order, from the sine of the body's hour
// angle at each time.
std::vector<Culmination> culminations(const events::TimeFunction& hourAngleSine, TimeSpan span);

// Where an altitude stands against a threshold through a span: whether it
// starts at or above it, and every time it passes it, with the direction
// (rising: from below to above), in order.
struct AltitudePassages {
    bool startsAbove = false;
    std::vector<events::Crossing> crossings;
};

// The passages of `altitudeDegrees` through `threshold` in the span;
// `culminations` are the body's in the span.
AltitudePassages altitudePassages(const events::TimeFunction& altitudeDegrees, double threshold, TimeSpan span,
                                  std::span<const Culmination> culminations);

// The stretches of the span in which the altitude is at least the threshold
// (`above`), or below it.
std::vector<TimeSpan> stretches(const AltitudePassages& passages, bool above, TimeSpan span);

}  // namespace jupiter::observing
