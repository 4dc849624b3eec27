// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stretch of time, in UTC milliseconds from 1970-01-01T00:00Z.
#include <vector>

namespace jupiter::observing {

struct TimeSpan {
    double fromMilliseconds = 0;
    double toMilliseconds = 0;
    double lengthMilliseconds() const { return toMilliseconds - fromMilliseconds; }
};

// The stretches that lie in both lists (each in order of time, none
// overlapping another of its list), in order of time.
std::vector<TimeSpan> overlaps(const std::vector<TimeSpan>& a, const std::vector<TimeSpan>& b);

}  // namespace jupiter::observing
