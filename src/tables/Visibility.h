// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --visible test as a function of an instant, for every listing that
// keeps only what the site sees: the table's rows, the transits, the moons'
// events.
#include <functional>

#include "tables/Arguments.h"
#include "tables/SkyOfTheRun.h"

namespace jupiter::tables {

// Whether an instant (UTC milliseconds from 1970, between whole
// milliseconds if need be) is listed.
using InstantTest = std::function<bool(double milliseconds)>;

// With --visible: whether Jupiter then stands at least MIN_ALT above the
// site's horizon (observed) with the Sun's centre below MAX_SUN_ALT
// (geometric), computed in `sky`, which must outlive the test. Without it:
// every instant.
InstantTest listedInstants(const TablesRequest& request, SkyOfTheRun& sky);

}  // namespace jupiter::tables
