// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When Jupiter can be observed from a site: high enough above the horizon in
// a dark enough sky.
#include "observing/SkyBodies.h"
#include "site/Horizon.h"

namespace jupiter::observing {

struct ObservingLimits {
    // Jupiter's observed altitude (with the refraction), at least; low down
    // the air blurs the planet whatever the hour.
    double lowestJupiterAltitudeDegrees = 10;
    // The Sun's geometric altitude, below: -6 degrees ends civil twilight,
    // when the brighter planets and stars show.
    double highestSunAltitudeDegrees = -6;
};

// Whether the limits hold in the site's sky for the bodies' places.
bool inView(const site::SiteSky& seen, const SkyBodies& bodies, const ObservingLimits& limits);

}  // namespace jupiter::observing
