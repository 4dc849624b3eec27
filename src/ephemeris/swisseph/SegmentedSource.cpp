// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/SegmentedSource.h"

#include <initializer_list>
#include <optional>

namespace jupiter::ephemeris::swisseph {
namespace {

// Answers states and rotations from Chebyshev series over one-day intervals, with direct_ giving
// both the samples and the fallback. A state request passes through dayOf(), which has fit() fill
// the body's interval, and is read from the series only if that day is marked fitted. The rotation
// is marked fitted as soon as it is sampled, with no check against direct answers. States and
// matrices are flattened to arrays for the fit and unpacked in the same order.
std::array<double, 6> components(const State& s) {
    return {s.position.x, s.position.y, s.position.z, s.velocity.x, s.velocity.y, s.velocity.z};
}

// Element (i, j) becomes value 3i + j: row 1, column 2 is value 5, read back as e[5].
std::array<double, 9> elements(const Matrix3& m) {
    const auto& r = m.rows;
    return {r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2], r[2][0], r[2][1], r[2][2]};
}

}  // namespace

const FittedInterval<SegmentedSource::StateSeries>& SegmentedSource::dayOf(Body body, double ttJd) {
    return bodies_[static_cast<std::size_t>(body)].intervalOf(
        ttJd, segmentDays, [this, body](FittedInterval<StateSeries>& interval) { fit(interval, body); });
}

BodyState SegmentedSource::state(Body body, double ttJd, Theory theory) {
    // The series are sampled from the JPL files, whose origin differs from the analytical
    // theory's, so they cannot serve it.
    if (theory == Theory::analytical) return direct_.state(body, ttJd, theory);
    const auto& day = dayOf(body, ttJd);
    if (!day.fitted) return direct_.state(body, ttJd, theory);
    const auto v = day.series.evaluate(ttJd);
    return {{{v[0], v[1], v[2]}, {v[3], v[4], v[5]}}, day.source};
}

BodyState SegmentedSource::position(Body body, double ttJd, Theory theory) {
    if (theory == Theory::analytical) return direct_.state(body, ttJd, theory);
    const auto& day = dayOf(body, ttJd);
    if (!day.fitted) return direct_.state(body, ttJd, theory);
    const auto p = day.series.evaluateLeading<3>(ttJd);
    // Only the three leading series are evaluated; the velocity is left empty and the final false
    // tells callers not to use it.
    return {{{p[0], p[1], p[2]}, {}}, day.source, false};
}

Matrix3 SegmentedSource::celestialToTrueOfDate(double ttJd) {
    const auto& day = rotation_.intervalOf(ttJd, segmentDays, [this](FittedInterval<RotationSeries>& interval) {
        interval.series.fitBySampling(interval.start, segmentDays,
                            [this](double t) { return elements(direct_.celestialToTrueOfDate(t)); });
        interval.fitted = true;
    });
    const auto e = day.series.evaluate(ttJd);
    return Matrix3{{{{e[0], e[1], e[2]}, {e[3], e[4], e[5]}, {e[6], e[7], e[8]}}}};
}

void SegmentedSource::fit(FittedInterval<StateSeries>& day, Body body) {
    const double start = day.start;
    const auto& planets = direct_.library().planetFileSpan();
    if (!planets || !planets->contains(start) || !planets->contains(start + segmentDays)) return;
    std::optional<Source> source;
    bool oneSource = true;
    const auto sample = [&](double t) {
        const BodyState answer = direct_.state(body, t, Theory::jplFiles);
        // Each answer is compared with the one before, and one change clears oneSource for good.
        // The check instants below pass through here too.
        if (source && *source != answer.source) oneSource = false;
        source = answer.source;
        return components(answer.state);
    };
    day.series.fitBySampling(start, segmentDays, sample);
    // A day over which the files' series step is no polynomial: the fit is
    // held against the direct answers where it strays most, at its first and
    // last instants, and in the middle. (A step at its end belongs to the next day.)
    for (const double t : {start, start + segmentDays / 2, lastInstantBefore(start + segmentDays)}) {
        if (!statesAgree(day.series.evaluate(t), sample(t))) return;
    }
    // Sampling has set `source` by now. If it changed within the day, `fitted` stays false and the
    // source stored next is not used.
    day.fitted = oneSource;
    day.source = *source;
}

}  // namespace jupiter::ephemeris::swisseph
