// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/SkyTrack.h"

#include <cstdlib>

#include "timekeeping/TimeUnits.h"

namespace jupiter::observing {
namespace {

constexpr std::int64_t reach = 12 * timekeeping::millisecondsPerHour;

}  // namespace

site::Sky SkyTrack::at(site::Moment moment) {
    if (!reference_ || std::llabs(moment.universalMilliseconds - referenceMilliseconds_) > reach) {
        referenceMilliseconds_ = moment.universalMilliseconds + reach;
        reference_ = site::skyAt({referenceMilliseconds_, moment.terrestrialMinusUniversalSeconds});
    }
    return site::skyNear(*reference_, moment);
}

}  // namespace jupiter::observing
