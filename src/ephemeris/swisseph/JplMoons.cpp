// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/JplMoons.h"

namespace jupiter::ephemeris::swisseph {

// Asks the fitted moons first and computes the theory only when they return MoonsNotAvailable,
// whose reason is dropped here.
moons::MoonStates JplMoons::states(double ttJulianDate) const {
    const GalileanMoonsAnswer answer = moons_.at(ttJulianDate);
    const auto* found = std::get_if<GalileanMoonStates>(&answer);
    if (!found) return moons::l12States(ttJulianDate);
    return found->jovicentric;
}

// The span is one closed interval, so its two ends settle every instant between.
bool JplMoons::answers(double first, double last) const {
    const auto& span = library_.satelliteFileSpan();
    return span && span->contains(first) && span->contains(last);
}

}  // namespace jupiter::ephemeris::swisseph
