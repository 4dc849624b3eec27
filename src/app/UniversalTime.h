// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Local time to Universal Time, the Julian day and the day counts, on the
// program's observation record.
#include "app/ObservationTime.h"

namespace jupiter::app {

// Adds the time zone (hours, west positive) to the local hour, rolls the day
// over once at 24 hours, floors the hour, day and year, and forms the Julian
// day.
void toUniversalTime(double timeZone, ObservationTime& time);

// Days from J2000.0 with ET minus UT (seconds) added, and centuries from 1900.
void computeDayCounts(double etMinusUtApplied, ObservationTime& time);

}  // namespace jupiter::app
