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

// Archinal et al. (2018), table 2: right ascension amplitude (sin J), declination
// amplitude (cos J), J0 and its rate in degrees per Julian century.
constexpr std::array<PolePeriodicTerm, 5> galileanTerms{{
    {0.000117, 0.000050, 99.360714, 4850.4046},   // Ja
    {0.000938, 0.000404, 175.895369, 1191.9605},  // Jb
    {0.001432, 0.000617, 300.323162, 262.5475},   // Jc
    {0.000030, -0.000013, 114.012305, 6070.2476}, // Jd
    {0.002150, 0.000926, 49.511251, 64.3000},     // Je
}};

constexpr RotationModel onJ2000{
    "IAU WGCCRE 2015 (Archinal et al. 2018) for the pole and System III, 2000 (Seidelmann et al. 2002) for "
    "Systems I and II",
    PoleModel{Frame::j2000, 268.056595, -0.006499, 64.495303, 0.002413, galileanTerms},
    {{
        {67.1, 877.900, 0},       // System I
        {43.3, 870.270, 0},       // System II
        {284.95, 870.5360000, 0}, // System III (1965.0)
    }},
};

}  // namespace

const RotationModel& meanEquatorOfDateRotation() { return meanEquatorOfDate; }
const RotationModel& j2000Rotation() { return onJ2000; }

const RotationModel& rotationModelFor(Frame frame) {
    return frame == Frame::j2000 ? onJ2000 : meanEquatorOfDate;
}

std::string_view systemName(MeridianSystem system) {
    switch (system) {
        case MeridianSystem::I: return "I";
        case MeridianSystem::II: return "II";
        case MeridianSystem::III: return "III";
    }
    return "";
}

}  // namespace jupiter::ephemeris::orientation
