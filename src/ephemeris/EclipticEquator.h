// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turn between the ecliptic and the equator of one epoch: a rotation about
// their common x axis, the equinox, by the obliquity (Meeus 13, the
// transformation of coordinates, in rectangular form).
#include "ephemeris/SineCosine.h"
#include "ephemeris/Vector3.h"

namespace jupiter::ephemeris {

inline Vector3 eclipticToEquator(Vector3 ecliptic, SineCosine obliquity) {
    const double c = obliquity.cos, s = obliquity.sin;
    return {ecliptic.x, ecliptic.y * c - ecliptic.z * s, ecliptic.y * s + ecliptic.z * c};
}

inline Vector3 equatorToEcliptic(Vector3 equatorial, SineCosine obliquity) {
    const double c = obliquity.cos, s = obliquity.sin;
    return {equatorial.x, equatorial.y * c + equatorial.z * s, -equatorial.y * s + equatorial.z * c};
}

}  // namespace jupiter::ephemeris
