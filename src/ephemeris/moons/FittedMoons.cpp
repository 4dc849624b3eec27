// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/moons/FittedMoons.h"

namespace jupiter::ephemeris::moons {

// Gives the moons' states from day fits, packing the source's states into one flat array for the
// fit and unpacking the result with the same layout.
MoonStates FittedMoons::states(double ttJulianDate) const {
    const auto sample = [this](double t) {
        const MoonStates states = source_.states(t);
        Fits::Values values{};
        for (Moon moon : allMoons) {
            const State& s = states[index(moon)];
            // Six slots a moon: Europa, index 1, has its position at 6 to 8 and its velocity at 9
            // to 11.
            const std::size_t i = 6 * index(moon);
            values[i] = s.position.x, values[i + 1] = s.position.y, values[i + 2] = s.position.z;
            // Velocities get series of their own, not the derivatives of the position series.
            values[i + 3] = s.velocity.x, values[i + 4] = s.velocity.y, values[i + 5] = s.velocity.z;
        }
        return values;
    };
    const Fits::Values values = fits_.at(ttJulianDate, sample);
    MoonStates states;
    for (Moon moon : allMoons) {
        const double* v = &values[6 * index(moon)];
        states[index(moon)] = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
    }
    return states;
}

}  // namespace jupiter::ephemeris::moons
