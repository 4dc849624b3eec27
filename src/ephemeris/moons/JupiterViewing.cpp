// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/moons/JupiterViewing.h"

#include "ephemeris/frames/FrameRotations.h"
#include "ephemeris/orientation/Pole.h"
#include "ephemeris/orientation/RotationModels.h"

namespace jupiter::ephemeris::moons {

// Builds the view in one frame, the J2000 equator, from a source that may use another. The instant
// gives both the Julian date for the rotation and the centuries for the pole.
JupiterView jupiterViewAt(const positions::PositionSource& positions, const timekeeping::DayCounts& instant) {
    const positions::JupiterVectors vectors = positions.jupiterVectorsAt(instant);
    const double ttJulianDate = timekeeping::julianDayTT(instant);
    // One rotation serves all three vectors, since they share a frame and a date.
    const frames::RotationToJ2000 toJ2000 = frames::rotationToJ2000(positions.frame(), ttJulianDate);
    const orientation::PoleDirection pole =
        orientation::poleDirection(orientation::j2000Rotation().pole, instant.centuriesFrom1900);
    JupiterView view;
    view.ttJulianDate = ttJulianDate;
    view.earthToJupiter = toJ2000(vectors.earthToJupiter);
    view.lightTimeDays = vectors.lightTimeDays;
    view.sunToJupiter = toJ2000(vectors.sunToJupiter);
    view.jupiterVelocity = toJ2000(vectors.jupiterVelocity);
    // The pole's angles are on the J2000 equator already, so it is not rotated.
    view.northPole = unitVector(pole.rightAscension, pole.declination);
    return view;
}

}  // namespace jupiter::ephemeris::moons
