// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TT - UT, the difference between Terrestrial (dynamical) Time and Universal
// Time, for a UTC instant: from the leap-second table where it holds, and from
// a published model of Delta T elsewhere.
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

// A short name for the output: "leap-seconds", "espenak-meeus-2006", "given".
const char* deltaTSourceName(DeltaTSource source);

}  // namespace jupiter::timekeeping::deltat
