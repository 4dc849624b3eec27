// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records that live for the whole run, each field written by one stage
// and read by later ones.
#include "ephemeris/EphemerisResult.h"
#include "ephemeris/RotationElements.h"
#include "settings/Settings.h"
#include "timekeeping/ObservationTime.h"

namespace jupiter::app {

struct ProgramRecords {
    settings::Settings settings;
    timekeeping::ObservationTime time;
    ephemeris::EphemerisResult result;
    ephemeris::RotationElements rotationElements;
};

}  // namespace jupiter::app
