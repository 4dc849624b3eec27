// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date and time dialog: the computer's clock as the default, or typed values.
#include "console/Console.h"
#include "app/ObservationTime.h"

namespace jupiter::app {

// Asks for the date and the local time and fills year to second and the report's date.
void enterDateAndTime(console::Console& console, ObservationTime& time);

}  // namespace jupiter::app
