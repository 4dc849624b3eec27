// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/orientation/RotationModels.h"

namespace jupiter::ephemeris::orientation {
namespace {

// The node of Jupiter's equator on the equator of date moves 1.291 degrees a
// Julian century; all three systems are counted from it.
constexpr double nodeMotionOfDateDegreesPerCentury = 1.291;

constexpr RotationModel meanEquatorOfDate{
    "IAU WGCCRE 2000 (Seidelmann et al. 2002) for the pole and Systems I and II, 2015 (Archinal et al. 2018) "
    "for System III, carried to the mean equator of date",
    PoleModel{Frame::meanEquatorOfDate, 268.05, 0.107, 64.49, -0.015, {}},
    {{
        {67.10, 877.9, nodeMotionOfDateDegreesPerCentury},          // System I
        {43.30, 870.27, nodeMotionOfDateDegreesPerCentury},         // System II
        {284.95, 870.5360000, nodeMotionOfDateDegreesPerCentury},   // System III (1965.0)
    }},
};

}  // namespace

const RotationModel& meanEquatorOfDateRotation() { return meanEquatorOfDate; }

std::string_view systemName(MeridianSystem system) {
    switch (system) {
        case MeridianSystem::I: return "I";
        case MeridianSystem::II: return "II";
        case MeridianSystem::III: return "III";
    }
    return "";
}

}  // namespace jupiter::ephemeris::orientation
