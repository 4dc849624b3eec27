// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/RootFinder.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace jupiter::events {
namespace {

constexpr int largestRefinements = 100;

bool wanted(const RootSearch& search, Direction direction) {
    return direction == Direction::rising ? search.wantRising : search.wantFalling;
}

// A point between a and b where f has the other sign than at both ends, if
// the bound on its rate leaves room for one: f can reach zero inside only
// where |f(a)| + |f(b)| <= rate (b - a), so each half that leaves that room
// is searched in turn, down to the resolution.
std::optional<std::pair<double, double>> otherSignBetween(const TimeFunction& f, double a, double fa, double b,
                                                          double fb, double rate, double resolution) {
    if (b - a <= resolution || std::fabs(fa) + std::fabs(fb) > rate * (b - a)) return std::nullopt;
    const double middle = a + (b - a) / 2;
    const double fm = f(middle);
    if (fm != 0 && (fm < 0) != (fa < 0)) return std::pair{middle, fm};
    if (auto found = otherSignBetween(f, a, fa, middle, fm, rate, resolution)) return found;
    return otherSignBetween(f, middle, fm, b, fb, rate, resolution);
}

// The crossings of one function between two neighbouring points of the grid.
class Stretch {
public:
    Stretch(const TimeFunction& f, const RootSearch& search, std::vector<Crossing>& crossings)
        : f_(f), search_(search), crossings_(crossings) {}

    void cross(double a, double fa, double b, double fb) {
        const bool rising = fa < 0 && fb >= 0, falling = fa > 0 && fb <= 0;
        const bool step = search_.largestStep == 0 || std::fabs(fb - fa) < search_.largestStep;
        if ((rising || falling) && step) {
            add(fb == 0 ? b : refineCrossing(f_, a, fa, b, fb, search_.resolutionMilliseconds),
                rising ? Direction::rising : Direction::falling);
        } else if (search_.largestRate > 0 && fa != 0 && fb != 0 && (fa < 0) == (fb < 0)) {
            const auto inside =
                otherSignBetween(f_, a, fa, b, fb, search_.largestRate, search_.resolutionMilliseconds);
            if (!inside) return;
            const auto [m, fm] = *inside;
            const Direction first = fa > 0 ? Direction::falling : Direction::rising;
            add(refineCrossing(f_, a, fa, m, fm, search_.resolutionMilliseconds), first);
            add(refineCrossing(f_, m, fm, b, fb, search_.resolutionMilliseconds),
                first == Direction::rising ? Direction::falling : Direction::rising);
        }
    }

    void add(double milliseconds, Direction direction) {
        if (wanted(search_, direction)) crossings_.push_back({milliseconds, direction});
    }

private:
    const TimeFunction& f_;
    const RootSearch& search_;
    std::vector<Crossing>& crossings_;
};

}  // namespace

// The zero of f between a and b, where f(a) and f(b) have opposite signs, by
// the Illinois variant of regula falsi (M. Dowell and P. Jarratt, BIT 11,
// 168, 1971): the end that stays twice in a row has its value halved, so a
// curved function converges as fast as a straight one.
double refineCrossing(const TimeFunction& f, double a, double fa, double b, double fb, double resolution) {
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

std::vector<std::vector<Crossing>> findCrossingsOfEach(const TimeFunctions& functions, std::size_t count,
                                                       const RootSearch& search) {
    std::vector<std::vector<Crossing>> crossings(count);
    std::vector<double> fa(count), fb(count), scratch(count);
    // Function i alone, for the refinements.
    std::vector<TimeFunction> each;
    std::vector<Stretch> stretches;
    each.reserve(count);
    stretches.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        each.emplace_back([&, i](double t) {
            functions(t, scratch);
            return scratch[i];
        });
        stretches.emplace_back(each[i], search, crossings[i]);
    }

    const double from = search.fromMilliseconds, to = search.toMilliseconds;
    double a = from;
    functions(a, fa);
    // A zero at the start counts in the direction the function goes on in.
    std::vector<bool> zeroAtStart(count);
    for (std::size_t i = 0; i < count; ++i) zeroAtStart[i] = fa[i] == 0;
    while (a < to) {
        const double b = std::min(a + search.gridMilliseconds, to);
        functions(b, fb);
        for (std::size_t i = 0; i < count; ++i) {
            if (zeroAtStart[i]) {
                if (fb[i] != 0) stretches[i].add(from, fb[i] > 0 ? Direction::rising : Direction::falling);
                zeroAtStart[i] = false;
            }
            stretches[i].cross(a, fa[i], b, fb[i]);
        }
        a = b;
        std::swap(fa, fb);
    }
    for (std::size_t i = 0; i < count; ++i)  // a range of one instant
        if (zeroAtStart[i] && search.wantRising) crossings[i].push_back({from, Direction::rising});
    return crossings;
}

std::vector<Crossing> findCrossings(const TimeFunction& f, const RootSearch& search) {
    const TimeFunctions one = [&f](double t, std::span<double> values) { values[0] = f(t); };
    return std::move(findCrossingsOfEach(one, 1, search)[0]);
}

}  // namespace jupiter::events
