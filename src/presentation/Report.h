// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text half of the result screen: the UT date and time, the seven
// quantities and the legend of the 48 arc-second bars.
#include "console/Console.h"
#include "ephemeris/physical/EphemerisResult.h"

namespace jupiter::presentation {

// The instant as the report shows it: the date as entered (its day rolled
// over with the hour) and the time of day in UT.
struct ReportedTime {
    double year = 0, month = 0, day = 0;
    double hour = 0, minute = 0, second = 0;
};

void printReport(console::Console& console, const ReportedTime& time, const ephemeris::physical::EphemerisResult& result);

}  // namespace jupiter::presentation
