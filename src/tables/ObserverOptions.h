// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observer's part of a request: the site, the --visible limits, the zone
// times are read and written in, the digits, and the line that heads a text
// table where its columns need a word.
#include <cstdint>
#include <optional>
#include <string>

#include "observing/ObservingLimits.h"
#include "site/Site.h"
#include "tables/ListedTime.h"
#include "timekeeping/zones/Zone.h"

namespace jupiter::tables {

// The decimals --digits accepts: beyond 15 a double's digits are noise.
inline constexpr int mostDigits = 15;

struct ObserverOptions {
    std::optional<site::Site> site;                      // --site, else JUPITER_SITE
    std::optional<observing::ObservingLimits> visible;   // --visible: only what is then in view
    std::optional<timekeeping::zones::Zone> zone;        // --zone: times without an offset are read there
    TimeWriting times;                                   // how the listing writes its times
    std::optional<int> digits;                           // --digits: the decimals of every number
    std::string heading;                                 // lines above a text table, or none
};

// The nights of a --nights listing, by the dates of their evenings.
struct NightsRequest {
    std::int64_t firstEvening = 0, lastEvening = 0;  // days from 1970-01-01
};

}  // namespace jupiter::tables
