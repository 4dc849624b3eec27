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

private:
    std::optional<site::Sky> reference_;
    std::int64_t referenceMilliseconds_ = 0;
};

}  // namespace jupiter::observing
