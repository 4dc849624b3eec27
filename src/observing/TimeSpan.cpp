// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/TimeSpan.h"

#include <algorithm>

namespace jupiter::observing {

std::vector<TimeSpan> overlaps(const std::vector<TimeSpan>& a, const std::vector<TimeSpan>& b) {
    std::vector<TimeSpan> both;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const double from = std::max(a[i].fromMilliseconds, b[j].fromMilliseconds);
        const double to = std::min(a[i].toMilliseconds, b[j].toMilliseconds);
        if (from < to) both.push_back({from, to});
        // The one that ends first can meet nothing further in the other list.
        if (a[i].toMilliseconds < b[j].toMilliseconds)
            ++i;
        else
            ++j;
    }
    return both;
}

}  // namespace jupiter::observing
