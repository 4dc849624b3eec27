// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/SkyTrack.h"

#include <cstdlib>

#include "timekeeping/TimeUnits.h"

namespace jupiter::observing {
namespace {

constexpr std::int64_t reach = 12 * timekeeping::millisecondsPerHour;

}  // namespace

site::Sky SkyTrack::at(site::Moment moment) {
    if (!reference_ || std::llabs(moment.universalMilliseconds - referenceMilliseconds_) > reach) renewAt(moment);
    return site::skyNear(*reference_, moment);
}

void SkyTrack::renewAt(site::Moment moment) {
    referenceMilliseconds_ = moment.universalMilliseconds + reach;
    reference_ = site::skyAt({referenceMilliseconds_, moment.terrestrialMinusUniversalSeconds});
}

std::int64_t SkyTrack::lastRenewalBefore(std::int64_t index, std::int64_t stepMilliseconds) {
    // A sky formed at moment r serves up to `reach` beyond its reference, r +
    // reach: the moments up to r + 2 reach.
    const std::int64_t every = 2 * reach / stepMilliseconds + 1;
    return index / every * every;
}

}  // namespace jupiter::observing
