// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/moons/FittedJupiterViews.h"

#include "ephemeris/moons/JupiterViewing.h"

namespace jupiter::ephemeris::moons {

// Evaluates a smooth fit of Jupiter's view instead of asking the position source each time. The
// lambda flattens one view into 13 numbers, and the fitted numbers are put back into a view in the
// same order.
JupiterView FittedJupiterViews::at(double ttJulianDate) const {
    const auto sample = [this](double t) {
        const JupiterView v = jupiterViewAt(positions_, timekeeping::dayCountsOfJulianDayTT(t));
        return Fits::Values{v.earthToJupiter.x,  v.earthToJupiter.y,  v.earthToJupiter.z, v.lightTimeDays,
                            v.sunToJupiter.x,    v.sunToJupiter.y,    v.sunToJupiter.z,   v.jupiterVelocity.x,
                            v.jupiterVelocity.y, v.jupiterVelocity.z, v.northPole.x,      v.northPole.y,
                            v.northPole.z};
    };
    // The source is sampled only when the instant's day is not among those kept.
    const Fits::Values f = fits_.at(ttJulianDate, sample);
    // The date is passed through unfitted.
    return {.ttJulianDate = ttJulianDate,
            .earthToJupiter = {f[0], f[1], f[2]},
            .lightTimeDays = f[3],
            .sunToJupiter = {f[4], f[5], f[6]},
            .jupiterVelocity = {f[7], f[8], f[9]},
            .northPole = {f[10], f[11], f[12]}};
}

}  // namespace jupiter::ephemeris::moons
