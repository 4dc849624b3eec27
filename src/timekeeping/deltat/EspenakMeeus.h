// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Delta T = TT - UT1 by the polynomials of F. Espenak and J. Meeus, "Five
// Millennium Canon of Solar Eclipses: -1999 to +3000", NASA/TP-2006-214141
// (2006), section 2.6, without their correction for the lunar secular
// acceleration. Before -500 and after 2150 the long-term parabola
// -20 + 32 u^2 of Morrison and Stephenson (2004) applies, u in centuries from
// 1820.
#include "timekeeping/UtcInstant.h"

namespace jupiter::timekeeping::deltat {

// Delta T in seconds for a year with its fraction.
double espenakMeeusDeltaTSeconds(double decimalYear);

// The year of an instant with the fraction of the year elapsed at it: the
// days since January 1 0h UT over the days of that year. Continuous in time,
// so the model has no steps within a range of its polynomials.
double decimalYear(UtcInstant instant);
double decimalYear(DayAndTime universalTime);

}  // namespace jupiter::timekeeping::deltat
