// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Visibility.h"

namespace jupiter::tables {

// Chooses the test once: constant true without limits, else a closure with its own limits and a
// reference to `sky`.
InstantTest listedInstants(const TablesRequest& request, SkyOfTheRun& sky) {
    if (!request.observer.visible) return [](double) { return true; };
    return [&sky, limits = *request.observer.visible](double milliseconds) { return sky.visible(milliseconds, limits); };
}

}  // namespace jupiter::tables
