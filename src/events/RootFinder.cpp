// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/RootFinder.h"

#include <algorithm>
#include <cmath>

namespace jupiter::events {
namespace {

constexpr int largestRefinements = 100;

// The zero of f between a and b, where f(a) and f(b) have opposite signs, by
// the Illinois variant of regula falsi (M. Dowell and P. Jarratt, BIT 11,
// 168, 1971): the end that stays twice in a row has its value halved, so a
// curved function converges as fast as a straight one.
double refine(const TimeFunction& f, double a, double fa, double b, double fb, double resolution) {
    int side = 0;
    for (int i = 0; i < largestRefinements && b - a > resolution; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            if (side == -1) fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) fa /= 2;
            side = 1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

bool wanted(const RootSearch& search, Direction direction) {
    return direction == Direction::rising ? search.wantRising : search.wantFalling;
}

}  // namespace

std::vector<Crossing> findCrossings(const TimeFunction& f, const RootSearch& search) {
    std::vector<Crossing> crossings;
    const double from = search.fromMilliseconds, to = search.toMilliseconds;
    double a = from;
    double fa = f(a);
    bool zeroAtStart = fa == 0;
    while (a < to) {
        const double b = std::min(a + search.gridMilliseconds, to);
        const double fb = f(b);
        if (zeroAtStart) {  // the direction it goes on in
            if (fb != 0) {
                const Direction direction = fb > 0 ? Direction::rising : Direction::falling;
                if (wanted(search, direction)) crossings.push_back({from, direction});
            }
            zeroAtStart = false;
        }
        const bool rising = fa < 0 && fb >= 0, falling = fa > 0 && fb <= 0;
        const bool step = search.largestStep == 0 || std::fabs(fb - fa) < search.largestStep;
        if ((rising || falling) && step) {
            const Direction direction = rising ? Direction::rising : Direction::falling;
            if (wanted(search, direction))
                crossings.push_back({fb == 0 ? b : refine(f, a, fa, b, fb, search.resolutionMilliseconds), direction});
        }
        a = b;
        fa = fb;
    }
    if (zeroAtStart && search.wantRising) crossings.push_back({from, Direction::rising});  // a range of one instant
    return crossings;
}

}  // namespace jupiter::events
