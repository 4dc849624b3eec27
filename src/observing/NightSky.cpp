// SPDX-License-Identifier: GPL-3.0-or-later
#include "observing/NightSky.h"

#include <cmath>

#include "site/Angles.h"

namespace jupiter::observing {
namespace {

site::Moment momentAt(double milliseconds, double terrestrialMinusUniversalSeconds) {
    return {std::llround(milliseconds), terrestrialMinusUniversalSeconds};
}

double sine(const site::HorizontalPlace& place) { return std::sin(place.hourAngleDegrees * site::radiansPerDegree); }

}  // namespace

NightSky::NightSky(BodyTrack& bodies, const site::Site& site, TimeSpan night, double terrestrialMinusUniversalSeconds)
    : bodies_(bodies),
      site_(site),
      terrestrialMinusUniversalSeconds_(terrestrialMinusUniversalSeconds),
      middle_(site::skyAt(momentAt((night.fromMilliseconds + night.toMilliseconds) / 2,
                                   terrestrialMinusUniversalSeconds))) {}

site::SiteSky NightSky::seenAt(double milliseconds) const {
    return site::siteSkyAt(site::skyNear(middle_, momentAt(milliseconds, terrestrialMinusUniversalSeconds_)), site_);
}

double NightSky::sunAltitude(double milliseconds) const {
    return site::geometricPlace(seenAt(milliseconds), bodies_.at(milliseconds).sun).altitudeDegrees;
}

double NightSky::jupiterAltitude(double milliseconds) const {
    return site::geometricPlace(seenAt(milliseconds), bodies_.at(milliseconds).jupiter).altitudeDegrees;
}

double NightSky::jupiterObservedAltitude(double milliseconds) const {
    return site::observedPlace(seenAt(milliseconds), bodies_.at(milliseconds).jupiter).altitudeDegrees;
}

double NightSky::sunHourAngleSine(double milliseconds) const {
    return sine(site::geometricPlace(seenAt(milliseconds), bodies_.at(milliseconds).sun));
}

double NightSky::jupiterHourAngleSine(double milliseconds) const {
    return sine(site::geometricPlace(seenAt(milliseconds), bodies_.at(milliseconds).jupiter));
}

}  // namespace jupiter::observing
