// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records that live for the whole run, each field written by one stage
// and read by later ones.
#include "app/ObservationTime.h"
#include "app/RotationElements.h"
#include "ephemeris/physical/EphemerisResult.h"
#include "settings/Settings.h"

namespace jupiter::app {

struct ProgramRecords {
    settings::Settings settings;
    ObservationTime time;
    ephemeris::physical::EphemerisResult result;
    RotationElements rotationElements;
};

}  // namespace jupiter::app
