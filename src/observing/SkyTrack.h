// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sky at a run of moments that lie close together, as the rows of a
// listing or the evaluations of a search meet them: ERFA's full sky (skyAt,
// about 30 us, most of it the Earth's orbit) once, then the same sky carried
// to each moment within a day of it (skyNear, 0.1 us, within 0.21" of a fresh
// one over 12 hours either way).
#include <cstdint>
#include <optional>

#include "site/Sky.h"

namespace jupiter::observing {

class SkyTrack {
public:
    // The sky at the moment: carried from the last full one when that lies
    // within 12 hours, otherwise from a new one formed 12 hours after the
    // moment, which then serves the next day of a listing that runs forward.
    site::Sky at(site::Moment moment);

    // Forms the full sky as at() does when `moment` is the first it is asked for.
    void renewAt(site::Moment moment);

    // Asked at every one of moments `stepMilliseconds` apart, from the first
    // on, at() forms a full sky at the first and then every so many moments:
    // the number of the last of them at or before moment number `index`. A run
    // taken up in the middle (a block of a table) renews at that moment and so
    // carries the same skies as the whole run.
    static std::int64_t lastRenewalBefore(std::int64_t index, std::int64_t stepMilliseconds);

private:
    std::optional<site::Sky> reference_;
    std::int64_t referenceMilliseconds_ = 0;
};

}  // namespace jupiter::observing
