// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/ObservingLimits.h"

namespace jupiter::observing {

// Tests a single moment: with the default limits a Sun at exactly -6 degrees fails, while Jupiter
// at exactly 10 passes.
bool inView(const site::SiteSky& seen, const SkyBodies& bodies, const ObservingLimits& limits) {
    return site::geometricPlace(seen, bodies.sun).altitudeDegrees < limits.highestSunAltitudeDegrees &&
           site::observedPlace(seen, bodies.jupiter).altitudeDegrees >= limits.lowestJupiterAltitudeDegrees;
}

}  // namespace jupiter::observing
