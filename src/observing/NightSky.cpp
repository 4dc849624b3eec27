// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/NightSky.h"

#include <cmath>

#include "site/Angles.h"

namespace jupiter::observing {
namespace {

// Answers where the Sun and Jupiter stand over a site at a time in one night, as altitudes and as
// sines of the hour angle. Each query goes through at(), which joins the site's sky with the
// vectors from the body track and keeps the latest result. The full sky is computed once, for the
// middle of the night, and other times are derived from it.
site::Moment momentAt(double milliseconds, double terrestrialMinusUniversalSeconds) {
    return {std::llround(milliseconds), terrestrialMinusUniversalSeconds};
}

// Degrees become radians first, as std::sin needs. The sine is zero at both culminations, which is
// what culminations() searches for.
double sine(const site::HorizontalPlace& place) { return std::sin(place.hourAngleDegrees * site::radiansPerDegree); }

}  // namespace

// One TT - UT value serves the whole night's sky, while the body track applies its own at its
// nodes.
NightSky::NightSky(BodyTrack& bodies, const site::Site& site, TimeSpan night, double terrestrialMinusUniversalSeconds)
    : bodies_(bodies),
      site_(site),
      terrestrialMinusUniversalSeconds_(terrestrialMinusUniversalSeconds),
      middle_(site::skyAt(momentAt((night.fromMilliseconds + night.toMilliseconds) / 2,
                                   terrestrialMinusUniversalSeconds))) {}

const NightSky::Moment& NightSky::at(double milliseconds) const {
    // Only an identical time reuses the stored moment, so asking for Sun and Jupiter at one
    // instant computes it once. Another time overwrites it, even through this const method, so a
    // returned reference must not be kept across calls.
    if (!last_ || last_->milliseconds != milliseconds) {
        const site::Sky sky = site::skyNear(middle_, momentAt(milliseconds, terrestrialMinusUniversalSeconds_));
        // The bodies take the unrounded time, while momentAt rounds the sky's to a whole
        // millisecond.
        last_ = Moment{milliseconds, site::siteSkyAt(sky, site_), bodies_.at(milliseconds)};
    }
    return *last_;
}

double NightSky::sunAltitude(double milliseconds) const {
    const Moment& moment = at(milliseconds);
    return site::geometricPlace(moment.seen, moment.bodies.sun).altitudeDegrees;
}

double NightSky::jupiterAltitude(double milliseconds) const {
    const Moment& moment = at(milliseconds);
    return site::geometricPlace(moment.seen, moment.bodies.jupiter).altitudeDegrees;
}

double NightSky::jupiterObservedAltitude(double milliseconds) const {
    const Moment& moment = at(milliseconds);
    // Unlike jupiterAltitude, this takes the observed place, so the two can differ at the same
    // instant.
    return site::observedPlace(moment.seen, moment.bodies.jupiter).altitudeDegrees;
}

double NightSky::sunHourAngleSine(double milliseconds) const {
    const Moment& moment = at(milliseconds);
    return sine(site::geometricPlace(moment.seen, moment.bodies.sun));
}

double NightSky::jupiterHourAngleSine(double milliseconds) const {
    const Moment& moment = at(milliseconds);
    return sine(site::geometricPlace(moment.seen, moment.bodies.jupiter));
}

}  // namespace jupiter::observing
