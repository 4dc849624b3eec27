// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/JplPositions.h"

#include <erfa.h>

#include "ephemeris/EclipticEquator.h"
#include "ephemeris/swisseph/JupiterFromEarth.h"
#include "timekeeping/DayCounts.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::ephemeris::swisseph {

// The mean obliquity of the IAU 2006 precession (eraObl06).
JplPositions::JplPositions(const Library& library)
    : states_(library),
      obliquity_(eraObl06(timekeeping::julianDayOfJ2000, 0)),
      obliquitySineCosine_(sineCosine(obliquity_)) {}

positions::Places JplPositions::placesAt(const timekeeping::DayCounts& instant) const {
    return places(instant, ApparentDirection::wanted);
}

// Skips the nutation matrix and leaves places.apparent as Places creates it; the other fields come
// out as in placesAt.
positions::Places JplPositions::placesForMeridiansAt(const timekeeping::DayCounts& instant) const {
    return places(instant, ApparentDirection::notWanted);
}

positions::Places JplPositions::places(const timekeeping::DayCounts& instant, ApparentDirection wanted) const {
    const double ttJd = timekeeping::julianDayTT(instant);
    // Both calls run the same light-time iteration; they differ only in the rotation and the
    // apparent direction.
    const JupiterFromEarth view = wanted == ApparentDirection::wanted ? jupiterFromEarth(states_, ttJd)
                                                                      : geometricJupiterFromEarth(states_, ttJd);
    positions::Places places;
    places.frame = Frame::j2000;
    places.source = sourceName(view.jupiterSource);
    places.sunEarthDistanceAu = length(view.sunToEarthAu);
    // Jupiter and the Sun are both taken when the light left, whereas the Sun-Earth distance above
    // belongs to the instant itself. At 5 AU from the Earth the two lie about 5 x 499 s = 2495 s
    // apart, or 0.029 day.
    places.sunJupiterDistanceAu = length(view.sunToJupiterAu);
    places.earthJupiterDistanceAu = view.distanceAu;
    places.lightTimeDays = view.lightTimeDays;
    const Vector3 direction = view.astrometricDirection;
    places.jupiterRightAscension = longitudeOf(direction);
    places.jupiterDeclination = latitudeOf(direction);
    places.obliquity = obliquity_;
    places.obliquitySineCosine = obliquitySineCosine_;
    // The vector is on J2000 axes, so it must be turned by the fixed J2000 obliquity; one of date
    // would tilt the latitudes.
    const Vector3 jupiter = equatorToEcliptic(view.sunToJupiterAu, obliquitySineCosine_);
    places.jupiterHeliocentricLongitude = longitudeOf(jupiter);
    places.jupiterHeliocentricLatitude = latitudeOf(jupiter);
    places.jupiterHeliocentricLatitudeSineCosine = sineCosine(places.jupiterHeliocentricLatitude);
    places.earthHeliocentricLongitude = longitudeOf(equatorToEcliptic(view.sunToEarthAu, obliquitySineCosine_));
    if (wanted == ApparentDirection::wanted) {
        const Vector3 apparent = view.apparentDirectionOfDate;
        // These angles are on the true equator of date, unlike the J2000 ones above, so the two
        // pairs must not be mixed. The matrix goes along so that other directions can be turned to
        // the same axes.
        places.apparent = positions::ApparentPlace{longitudeOf(apparent), latitudeOf(apparent),
                                                   view.celestialToTrueOfDate};
    }
    return places;
}

positions::JupiterVectors JplPositions::jupiterVectorsAt(const timekeeping::DayCounts& instant) const {
    const JupiterFromEarth view = geometricJupiterFromEarth(states_, timekeeping::julianDayTT(instant));
    positions::JupiterVectors vectors;
    // Unit direction times distance restores the vector from the Earth at t to Jupiter at t - tau.
    // Adding sunToEarth does not give sunToJupiter exactly: the remainder is the Sun's own
    // barycentric motion during the light time.
    vectors.earthToJupiter = view.distanceAu * view.astrometricDirection;
    vectors.lightTimeDays = view.lightTimeDays;
    vectors.sunToJupiter = view.sunToJupiterAu;
    vectors.jupiterVelocity = view.jupiterVelocityAuPerDay;
    vectors.sunToEarth = view.sunToEarthAu;
    return vectors;
}

}  // namespace jupiter::ephemeris::swisseph
