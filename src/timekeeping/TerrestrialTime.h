// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TT - UT, the difference between Terrestrial (dynamical) Time and Universal
// Time, for a UTC instant: from the leap-second table where it holds, and from
// a published model of Delta T elsewhere.
#include "timekeeping/CivilTime.h"

namespace jupiter::timekeeping {

enum class DeltaTSource {
    leapSeconds,       // 32.184 s + TAI - UTC from ERFA's leap-second table (eraDat)
    espenakMeeus2006,  // the polynomials of Espenak and Meeus (2006)
    given,             // supplied by the user
};

struct TerrestrialMinusUniversal {
    double seconds = 0;
    DeltaTSource source = DeltaTSource::leapSeconds;
};

// TT - TAI, seconds.
inline constexpr double terrestrialMinusAtomicSeconds = 32.184;
// The first year of whole leap seconds (UTC as it has run since 1972 January 1).
inline constexpr int firstLeapSecondYear = 1972;

// TT - UT for a UTC date and fraction of its day (0 to below 1): 32.184 s plus
// TAI - UTC from 1972 on for as long as ERFA vouches for its table (it flags
// years more than five past its release as dubious); before 1972 Delta T from
// espenakMeeusDeltaTSeconds; after the table the same polynomial, shifted to
// meet the table's last value.
TerrestrialMinusUniversal terrestrialMinusUniversal(CivilDate date, double dayFraction);

// Delta T = TT - UT1 in seconds for a decimal year, by the polynomials of
// F. Espenak and J. Meeus, "Five Millennium Canon of Solar Eclipses: -1999 to
// +3000", NASA/TP-2006-214141 (2006), section 2.6, without their correction for
// the lunar secular acceleration. Before -500 and after 2150 their long-term
// parabola -20 + 32 u^2 applies.
double espenakMeeusDeltaTSeconds(double decimalYear);

// The year with the fraction Espenak and Meeus use: the middle of the month.
double decimalYear(CivilDate date);

// A short name for the output: "leap-seconds", "espenak-meeus-2006", "given".
const char* deltaTSourceName(DeltaTSource source);

}  // namespace jupiter::timekeeping
