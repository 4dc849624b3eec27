// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/BodyTrack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace jupiter::observing {
namespace {

// Nodes kept: the four of the present time and a few more, so that a search
// that steps back a little finds its nodes again.
constexpr std::size_t keptNodes = 8;

// The weights of Lagrange's cubic through nodes at -1, 0, 1, 2, at x.
std::array<double, 4> cubicWeights(double x) {
    return {-x * (x - 1) * (x - 2) / 6, (x + 1) * (x - 1) * (x - 2) / 2, -(x + 1) * x * (x - 2) / 2,
            (x + 1) * x * (x - 1) / 6};
}

site::AstrometricVector weighted(const std::array<const site::AstrometricVector*, 4>& vectors,
                                 const std::array<double, 4>& weights) {
    site::AstrometricVector sum;
    for (std::size_t n = 0; n < 4; ++n)
        for (std::size_t i = 0; i < 3; ++i) sum.au[i] += weights[n] * vectors[n]->au[i];
    return sum;
}

}  // namespace

BodyTrack::BodyTrack(const ephemeris::positions::PositionSource& source,
                     TerrestrialMinusUniversal terrestrialMinusUniversal)
    : source_(source), terrestrialMinusUniversal_(std::move(terrestrialMinusUniversal)) {}

const SkyBodies& BodyTrack::node(std::int64_t index) {
    for (const Node& kept : nodes_)
        if (kept.index == index) return kept.bodies;
    const double milliseconds = static_cast<double>(index * nodeSpacingMilliseconds);
    const Node added{index, skyBodiesAt(source_, milliseconds, terrestrialMinusUniversal_(milliseconds))};
    if (nodes_.size() < keptNodes) {
        nodes_.push_back(added);
        return nodes_.back().bodies;
    }
    // The node farthest from the one asked for goes.
    const auto farthest = std::max_element(nodes_.begin(), nodes_.end(), [index](const Node& a, const Node& b) {
        return std::llabs(a.index - index) < std::llabs(b.index - index);
    });
    *farthest = added;
    return farthest->bodies;
}

SkyBodies BodyTrack::at(double milliseconds) {
    const double position = milliseconds / static_cast<double>(nodeSpacingMilliseconds);
    const auto index = static_cast<std::int64_t>(std::floor(position));
    // Resolved one by one: a node added may replace one resolved before.
    std::array<SkyBodies, 4> around;
    for (std::int64_t n = 0; n < 4; ++n) around[static_cast<std::size_t>(n)] = node(index - 1 + n);
    const std::array<double, 4> weights = cubicWeights(position - static_cast<double>(index));
    return {weighted({&around[0].jupiter, &around[1].jupiter, &around[2].jupiter, &around[3].jupiter}, weights),
            weighted({&around[0].sun, &around[1].sun, &around[2].sun, &around[3].sun}, weights)};
}

}  // namespace jupiter::observing
