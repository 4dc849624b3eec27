// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sky of one night at one site, for the many evaluations of a search:
// one full sky in the middle of the night, carried to each moment (skyNear),
// and the bodies' vectors from their track.
#include <optional>

#include "observing/BodyTrack.h"
#include "observing/TimeSpan.h"
#include "site/Horizon.h"

namespace jupiter::observing {

class NightSky {
public:
    // `bodies` must outlive the night's sky.
    NightSky(BodyTrack& bodies, const site::Site& site, TimeSpan night, double terrestrialMinusUniversalSeconds);

    // At a time of the night, degrees: the geometric altitudes of the Sun's
    // and Jupiter's centres, Jupiter's observed altitude, and the sines of
    // their hour angles.
    double sunAltitude(double milliseconds) const;
    double jupiterAltitude(double milliseconds) const;
    double jupiterObservedAltitude(double milliseconds) const;
    double sunHourAngleSine(double milliseconds) const;
    double jupiterHourAngleSine(double milliseconds) const;

private:
    // The site's sky and the bodies at a time; the last is kept, so that
    // several of the quantities above at one time cost one sky.
    struct Moment {
        double milliseconds = 0;
        site::SiteSky seen;
        SkyBodies bodies;
    };
    const Moment& at(double milliseconds) const;

    BodyTrack& bodies_;
    site::Site site_;
    double terrestrialMinusUniversalSeconds_;
    site::Sky middle_;
    mutable std::optional<Moment> last_;
};

}  // namespace jupiter::observing
