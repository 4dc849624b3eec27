// SPDX-License-Identifier: GPL-3.0-or-later
// Reads Julian dates (TT), one a line, and prints for each the four moons'
// states from the L1.2 theory: io x y z vx vy vz, then Europa, Ganymede and
// Callisto, in AU and AU/day, J2000, on one line. The comparison with
// astronomy-engine (compare_with_astronomy_engine.mjs) drives it.
#include <cstdio>
#include <iostream>

#include "ephemeris/moons/L12Theory.h"

int main() {
    using namespace jupiter::ephemeris::moons;
    using jupiter::ephemeris::State;
    double ttJulianDate = 0;
    while (std::cin >> ttJulianDate) {
        for (const State& s : l12States(ttJulianDate)) {
            std::printf("%.17g %.17g %.17g %.17g %.17g %.17g ", s.position.x, s.position.y, s.position.z,
                        s.velocity.x, s.velocity.y, s.velocity.z);
        }
        std::printf("\n");
    }
    return 0;
}
