// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RotationElements.h"

#include "ephemeris/orientation/RotationModels.h"

namespace jupiter::app {
namespace {

using ephemeris::orientation::MeridianSystem;
using ephemeris::orientation::RotationModel;

// Flattens the rotation model on the mean equator of date into ten numbers, then reads them back
// as a pole and prime meridians. The order written here must match the order of the reads:
// readPole takes the first four values and each readPrimeMeridian the next three, through the one
// cursor in RotationElements. So the pole is read first, and a new pass needs rewind().
std::array<double, 10> tableOf(const RotationModel& model) {
    const auto& pole = model.pole;
    const auto& systemI = model.meridian(MeridianSystem::I);
    const auto& systemII = model.meridian(MeridianSystem::II);
    return {pole.rightAscensionDegrees,      pole.rightAscensionRateDegreesPerCentury,
            pole.declinationDegrees,         pole.declinationRateDegreesPerCentury,
            systemI.epochAngleDegrees,       systemI.dailyRateDegreesPerDay,
            systemI.centuryTermDegreesPerCentury,
            systemII.epochAngleDegrees,      systemII.dailyRateDegreesPerDay,
            systemII.centuryTermDegreesPerCentury};
}

}  // namespace

// Built once, on the first call, and shared by every RotationElements; only the cursor belongs to
// an object.
const std::array<double, 10>& RotationElements::table() {
    static const std::array<double, 10> values = tableOf(ephemeris::orientation::meanEquatorOfDateRotation());
    return values;
}

ephemeris::orientation::PoleModel readPole(RotationElements& elements) {
    ephemeris::orientation::PoleModel pole;
    // The frame is not among the ten numbers, so taking it from the model leaves the cursor alone.
    pole.frame = ephemeris::orientation::meanEquatorOfDateRotation().frame();
    pole.rightAscensionDegrees = elements.next();
    pole.rightAscensionRateDegreesPerCentury = elements.next();
    pole.declinationDegrees = elements.next();
    pole.declinationRateDegreesPerCentury = elements.next();
    return pole;
}

ephemeris::orientation::PrimeMeridian readPrimeMeridian(RotationElements& elements) {
    ephemeris::orientation::PrimeMeridian meridian;
    meridian.epochAngleDegrees = elements.next();
    meridian.dailyRateDegreesPerDay = elements.next();
    meridian.centuryTermDegreesPerCentury = elements.next();
    return meridian;
}

}  // namespace jupiter::app
