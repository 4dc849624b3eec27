// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text half of the result screen: the UT date and time, the seven
// quantities and the legend of the 48 arc-second bars.
#include "console/Console.h"
#include "ephemeris/EphemerisResult.h"
#include "timekeeping/ObservationTime.h"

namespace jupiter::presentation {

void printReport(console::Console& console, const timekeeping::ObservationTime& time,
                 const ephemeris::EphemerisResult& result);

}  // namespace jupiter::presentation
