// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TT - UT, the difference between Terrestrial (dynamical) Time and Universal
// Time, for a UTC instant: from the leap-second table where it holds, and from
// a published model of Delta T elsewhere.
#include <cstdint>

#include "timekeeping/UtcInstant.h"

namespace jupiter::timekeeping::deltat {

enum class DeltaTSource {
    leapSeconds,       // TT - TAI + TAI - UTC from ERFA's leap-second table (eraDat)
    espenakMeeus2006,  // the polynomials of Espenak and Meeus (2006)
    given,             // supplied by the user
};

struct TerrestrialMinusUniversal {
    double seconds = 0;
    DeltaTSource source = DeltaTSource::leapSeconds;
};

// The first year of whole leap seconds (UTC as it has run since 1972 January 1).
inline constexpr int firstLeapSecondYear = 1972;

// TT - UT at an instant: TT - TAI plus TAI - UTC from 1972 on for as long as
// ERFA vouches for its table (it flags years more than five past its release
// as dubious); before 1972 Delta T from espenakMeeusDeltaTSeconds; after the
// table the same polynomial, shifted to meet the table's last value.
TerrestrialMinusUniversal terrestrialMinusUniversal(DayAndTime universalTime);
TerrestrialMinusUniversal terrestrialMinusUniversal(UtcInstant instant);

// TT - UT for instants that come day after day, as a table's rows do: from
// the leap seconds it is the same all through a UTC day (eraDat takes the
// fraction of the day only before 1972), so the value of the day last asked
// about is kept and given again for the rest of that day.
class TerrestrialTimeByDay {
public:
    TerrestrialMinusUniversal at(DayAndTime universalTime);

private:
    std::int64_t day_ = 0;
    bool kept_ = false;
    TerrestrialMinusUniversal value_;
};

// A short name for the output: "leap-seconds", "espenak-meeus-2006", "given".
const char* deltaTSourceName(DeltaTSource source);

}  // namespace jupiter::timekeeping::deltat
