// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/SkyBodies.h"

#include "ephemeris/frames/FrameRotations.h"
#include "timekeeping/DayCounts.h"

namespace jupiter::observing {
namespace {

// Turns one UTC instant into the two bodies' vectors: its day counts select the source's vectors,
// and the source's frame with the TT Julian day sets their rotation to J2000.
site::AstrometricVector astrometric(ephemeris::Vector3 v) { return {{v.x, v.y, v.z}}; }

}  // namespace

SkyBodies skyBodiesAt(const ephemeris::positions::PositionSource& source, double utcMilliseconds,
                      double terrestrialMinusUniversalSeconds) {
    const timekeeping::DayCounts instant = timekeeping::dayCountsAt(utcMilliseconds, terrestrialMinusUniversalSeconds);
    const ephemeris::positions::JupiterVectors vectors = source.jupiterVectorsAt(instant);
    const double julianDay = timekeeping::julianDayTT(instant);
    const ephemeris::Frame frame = source.frame();
    // The order must follow the fields of SkyBodies, Jupiter then Sun: both have the same type, so
    // a swap would still compile.
    return {astrometric(ephemeris::frames::toJ2000(vectors.earthToJupiter, frame, julianDay)),
            astrometric(ephemeris::frames::toJ2000(-vectors.sunToEarth, frame, julianDay))};
}

}  // namespace jupiter::observing
