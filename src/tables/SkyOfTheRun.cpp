// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/SkyOfTheRun.h"

#include <cmath>

#include "site/Horizon.h"

namespace jupiter::tables {

// Works out Jupiter's and the Sun's place for the rows of one listing. Both values() and visible()
// go through at(), which keeps the latest instant in last_ and forms the site's view of it only
// when first asked. The bodies come from bodies_ or straight from source_, the sky from days_,
// whose state depends on the instants asked for before; resumeRun() sets that state for a start in
// mid-table. bodies_ is built from terrestrialMinusUniversal_, which must stay declared before it.
SkyOfTheRun::SkyOfTheRun(const Ephemeris& ephemeris, std::optional<site::Site> site, SkyVectors vectors)
    : source_(ephemeris.positions),
      site_(site),
      vectors_(vectors),
      terrestrialMinusUniversal_(terrestrialMinusUniversalSecondsOf(ephemeris)),
      bodies_(ephemeris.positions, terrestrialMinusUniversal_) {}

void SkyOfTheRun::resumeRun(std::int64_t firstMilliseconds, std::int64_t stepMilliseconds, std::int64_t index) {
    const std::int64_t renewal = observing::SkyTrack::lastRenewalBefore(index, stepMilliseconds);
    const auto milliseconds = static_cast<double>(firstMilliseconds + renewal * stepMilliseconds);
    // Rounded as in at(), so the renewal falls on the same moment as in an unbroken run. With
    // renewal 24 and a step of 3600000 ms, that is 86400000 ms after the first row.
    days_.renewAt({std::llround(milliseconds), terrestrialMinusUniversal_(milliseconds)});
    // The kept instant may hold a sky carried from the earlier renewal.
    last_.reset();
}

SkyOfTheRun::Instant& SkyOfTheRun::at(double milliseconds, bool fromTheSite) {
    if (!last_ || last_->milliseconds != milliseconds) {
        const site::Moment moment{std::llround(milliseconds), terrestrialMinusUniversal_(milliseconds)};
        const observing::SkyBodies bodies =
            vectors_ == SkyVectors::alongATrack
                ? bodies_.at(milliseconds)
                : observing::skyBodiesAt(source_, milliseconds, moment.terrestrialMinusUniversalSeconds);
        last_ = Instant{milliseconds, days_.at(moment), bodies, std::nullopt};
    }
    // Without a site, value() throws std::bad_optional_access.
    if (fromTheSite && !last_->seen) last_->seen = site::siteSkyAt(last_->sky, site_.value());
    return *last_;
}

SkyValues SkyOfTheRun::values(double milliseconds, const SkyNeeds& needs) {
    SkyValues values;
    if (!needs.any()) return values;
    // needs.site() is true for horizon or sunAltitude, so seen is filled wherever it is
    // dereferenced below.
    const Instant& instant = at(milliseconds, needs.site());
    const observing::SkyBodies& bodies = instant.bodies;
    if (needs.horizon) {
        const site::HorizontalPlace place = site::observedPlace(*instant.seen, bodies.jupiter);
        values.altitudeDegrees = place.altitudeDegrees;
        values.azimuthDegrees = place.azimuthDegrees;
    }
    if (needs.sunAltitude) values.sunAltitudeDegrees = site::geometricPlace(*instant.seen, bodies.sun).altitudeDegrees;
    if (needs.equatorial) {
        const site::EquatorialOfDate place = site::apparentPlace(instant.sky, bodies.jupiter);
        values.rightAscensionHours = place.rightAscensionHours;
        values.declinationDegrees = place.declinationDegrees;
    }
    if (needs.elongation) values.elongationDegrees = site::elongationDegrees(instant.sky, bodies.jupiter, bodies.sun);
    return values;
}

bool SkyOfTheRun::visible(double milliseconds, const observing::ObservingLimits& limits) {
    const Instant& instant = at(milliseconds, true);
    return observing::inView(*instant.seen, instant.bodies, limits);
}

}  // namespace jupiter::tables
