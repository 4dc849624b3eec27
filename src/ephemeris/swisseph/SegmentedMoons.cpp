// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/SegmentedMoons.h"

#include "LibraryCalls.h"

namespace jupiter::ephemeris::swisseph {
namespace {

// The series' nodes, then the instants where the fit is checked: its first,
// middle and last instants.
constexpr std::size_t checks = 3;
// With 16 terms this is 19: slots 0 to 15 hold the nodes and 16 to 18 the checks, an order on
// which fit() relies to tell samples from checks.
constexpr std::size_t instantCount = moonTerms + checks;
// The four moons, then Jupiter's centre of body.
constexpr std::size_t bodyCount = 5;

// Bodies 0 to 3 take consecutive numbers from the first moon's, and 4 is the centre that fit()
// subtracts.
int bodyNumber(std::size_t body) {
    return body < 4 ? calls::firstGalileanMoonNumber + static_cast<int>(body) : calls::jupiterCentreOfBodyNumber;
}

}  // namespace

// Reads the moons from the series of the interval around ttJd, which fit() fills through
// intervals_. Without a file span, outside it, or where the fit was given up, galileanMoons()
// answers instead.
GalileanMoonsAnswer SegmentedMoons::at(double ttJd) {
    const auto& span = library_->satelliteFileSpan();
    if (!span || !span->contains(ttJd)) return galileanMoons(*library_, ttJd);
    library_->requireOwnThread();
    const auto& interval =
        intervals_.intervalOf(ttJd, moonSegmentDays, [this](FittedInterval<Series>& fitted) { fit(fitted); });
    if (!interval.fitted) return galileanMoons(*library_, ttJd);
    const auto values = interval.series.evaluate(ttJd);
    GalileanMoonStates moons;
    for (std::size_t moon = 0; moon < moons.jovicentric.size(); ++moon) {
        // Six values belong to each moon: moon 2 starts at value 12, with its position in 12 to 14
        // and its velocity in 15 to 17.
        const double* v = &values[6 * moon];
        moons.jovicentric[moon] = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
    }
    return moons;
}

void SegmentedMoons::fit(FittedInterval<Series>& interval) const {
    const double start = interval.start;
    const double end = start + moonSegmentDays;
    const auto& span = library_->satelliteFileSpan();
    // An instant inside the span can lie in a day that reaches past it, so both ends are tested.
    // at() has already made sure that the span exists.
    if (!span->contains(start) || !span->contains(end)) return;

    std::array<double, instantCount> instants{};
    const auto nodes = Series::nodeTimes(start, moonSegmentDays);
    std::copy(nodes.begin(), nodes.end(), instants.begin());
    instants[moonTerms] = start;
    instants[moonTerms + 1] = (start + end) / 2;
    instants[moonTerms + 2] = lastInstantBefore(end);

    // Each body at all the instants before the next: one file open at a time.
    std::array<std::array<State, instantCount>, bodyCount> barycentric{};
    for (std::size_t body = 0; body < bodyCount; ++body) {
        for (std::size_t i = 0; i < instantCount; ++i) {
            const calls::Answer answer =
                calls::geometricState(bodyNumber(body), instants[i], calls::Frame::barycentricFromFiles);
            // One answer missing or not from the files gives up the whole interval; `fitted` is
            // not set, so at() answers directly.
            if (!answer.answered || !answer.fromFiles) return;
            barycentric[body][i] = answer.state;
        }
    }
    std::array<Series::Values, instantCount> jovicentric{};
    for (std::size_t i = 0; i < instantCount; ++i) {
        const State& centre = barycentric[4][i];
        for (std::size_t moon = 0; moon < 4; ++moon) {
            const State& s = barycentric[moon][i];
            // Both states are barycentric and of the same instant, so the difference leaves the
            // moon relative to Jupiter's centre.
            const Vector3 position = s.position - centre.position, velocity = s.velocity - centre.velocity;
            const std::array<double, 6> components{position.x, position.y, position.z,
                                                   velocity.x, velocity.y, velocity.z};
            std::copy(components.begin(), components.end(), jovicentric[i].begin() + 6 * moon);
        }
    }
    std::array<Series::Values, moonTerms> samples{};
    // The last three instants are kept out of the fit, so that they test it independently.
    std::copy(jovicentric.begin(), jovicentric.begin() + moonTerms, samples.begin());
    interval.series.fit(start, moonSegmentDays, samples);
    // As the planets' files, the satellite files' series may meet with steps.
    for (std::size_t i = moonTerms; i < instantCount; ++i) {
        // The series is already filled here, but at() does not read it unless `fitted` is set.
        if (!statesAgree(interval.series.evaluate(instants[i]), jovicentric[i])) return;
    }
    interval.fitted = true;
    interval.source = Source::jplSatelliteEphemeris;
}

}  // namespace jupiter::ephemeris::swisseph
