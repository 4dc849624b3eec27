// SPDX-License-Identifier: GPL-3.0-or-later
// The moons' places against Meeus, Astronomical Algorithms (2nd ed., 1998),
// chapter 44: the worked Example 44.b and the conjunctions of the chapter's
// exercise. Jupiter's position comes from the complete VSOP87B series, as
// tests/ephemeris/moons/jupiter_from_vsop87.mjs prints it from the npm package
// astronomia 4.2.0; its pole from the IAU's formula.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "ephemeris/moons/L12Theory.h"
#include "ephemeris/moons/MoonGeometry.h"

namespace jupiter::ephemeris::moons {
namespace {

// Jupiter's north pole, J2000, from the IAU Working Group on Cartographic
// Coordinates and Rotational Elements (Archinal et al. 2018, Celestial
// Mechanics and Dynamical Astronomy 130, 22): alpha0 = 268.056595 - 0.006499 T,
// delta0 = 64.495303 + 0.002413 T degrees, T in Julian centuries from J2000;
// the periodic terms, below 0.00012 deg, are left out.
Vector3 iauPole(double ttJulianDate) {
    const double t = (ttJulianDate - 2451545.0) / 36525;
    const double degree = std::numbers::pi / 180;
    const double alpha = (268.056595 - 0.006499 * t) * degree, delta = (64.495303 + 0.002413 * t) * degree;
    return {std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha), std::sin(delta)};
}

// 1992 December 16, 0h UT, with the book's Delta T of 59 s.
JupiterView example44b() {
    const double tt = 2448972.5 + 59.0 / 86400;
    return {.ttJulianDate = tt,
            .earthToJupiter = {-5.53809953234, -1.11980273511, -0.351836174857},
            .lightTimeDays = 0.0326959092899,
            .sunToJupiter = {-5.44179439958, -0.221228797106, 0.0377643854284},
            .jupiterVelocity = {0.000162700198825, -0.00661443859724, -0.00283921571626},
            .northPole = iauPole(tt)};
}

struct Place {
    Moon moon;
    double x, y;  // Jupiter equatorial radii of 71 492 km
};

TEST(MeeusExample44b, PlacesWithinAHundredthOfARadius) {
    // The book's X, Y in radii of 71 398 km, here in radii of 71 492 km
    // (multiplied by 71398 / 71492); the book's own method is good to about 0.01.
    constexpr Place published[] = {
        {Moon::io, -3.4457, 0.2134},
        {Moon::europa, 7.4320, 0.2749},
        {Moon::ganymede, 1.1995, 0.5892},
        {Moon::callisto, 7.0627, 1.0277},
    };
    const PerMoon<MoonView> views = viewMoons(example44b(), L12Theory());
    for (const Place& place : published) {
        const MoonView& view = views[index(place.moon)];
        EXPECT_NEAR(view.x, place.x, 0.015) << name(place.moon);
        EXPECT_NEAR(view.y, place.y, 0.015) << name(place.moon);
        std::printf("%-9s X %+.4f (book %+.4f)  Y %+.4f (book %+.4f)\n", std::string(name(place.moon)).c_str(), view.x,
                    place.x, view.y, place.y);
    }
}

// Jupiter on 1988 November 23 between 0h and 12h TT, linear in time between
// the VSOP87 values at both ends (the curvature of the Earth's path over 12
// hours moves the line of sight by less than 0.5").
JupiterView november1988(double ttJulianDate) {
    const double f = (ttJulianDate - 2447488.5) / 0.5;
    const auto mix = [f](Vector3 a, Vector3 b) { return a + f * (b - a); };
    return {.ttJulianDate = ttJulianDate,
            .earthToJupiter = mix({1.94241198072, 3.27219242681, 1.33973463388},
                                  {1.94673858234, 3.27024073542, 1.33896146865}),
            .lightTimeDays = 0.0232998300015 + f * (0.0233012522199 - 0.0232998300015),
            .sunToJupiter = mix({2.41994962115, 4.06509776981, 1.68352291610},
                                {2.41659148510, 4.06690133054, 1.68437782964}),
            .jupiterVelocity = {-0.00671487678785, 0.00360950940994, 0.00171081668896},
            .northPole = iauPole(ttJulianDate)};
}

// The UT of the moon's X = 0 between 0h and 12h UT, hours: a scan at ten
// minutes for the change of sign, then halving to a second.
double conjunctionHoursUt(Moon moon) {
    constexpr double midnightUt = 2447488.5;
    constexpr double ttMinusUtDays = 56.184 / 86400;  // 32.184 s + TAI - UTC, 24 s in 1988
    const L12Theory theory;
    const auto x = [&](double hours) {
        const double tt = midnightUt + hours / 24 + ttMinusUtDays;
        return viewMoons(november1988(tt), theory)[index(moon)].x;
    };
    for (double hours = 0; hours < 12; hours += 1.0 / 6) {
        double low = hours, high = hours + 1.0 / 6;
        if ((x(low) < 0) == (x(high) < 0)) continue;
        while (high - low > 1.0 / 3600) {
            const double middle = (low + high) / 2;
            ((x(middle) < 0) == (x(low) < 0) ? low : high) = middle;
        }
        return (low + high) / 2;
    }
    return -1;
}

TEST(MeeusChapter44Exercise, ConjunctionsOn1988November23) {
    // Ganymede at 7h28m UT, Callisto at 5h15m UT; within 60 s.
    const double ganymede = conjunctionHoursUt(Moon::ganymede), callisto = conjunctionHoursUt(Moon::callisto);
    EXPECT_NEAR(ganymede * 60, 7 * 60 + 28, 1.0);
    EXPECT_NEAR(callisto * 60, 5 * 60 + 15, 1.0);
    std::printf("Ganymede X = 0 at %.2f min after 7h28m UT, Callisto at %.2f min after 5h15m UT\n",
                ganymede * 60 - (7 * 60 + 28), callisto * 60 - (5 * 60 + 15));
}

}  // namespace
}  // namespace jupiter::ephemeris::moons
