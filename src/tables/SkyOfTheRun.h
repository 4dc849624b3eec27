// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter and the Sun in the sky at the instants of one listing: their
// vectors from the run's position source along a track, the sky of each
// instant carried from one full sky a day, and the site's view of it. The
// sky columns read it, and so does the --visible test; an instant asked for
// twice in a row (a row that is tested, then written) is computed once.
#include <optional>

#include "observing/BodyTrack.h"
#include "observing/ObservingLimits.h"
#include "observing/SkyTrack.h"
#include "site/Site.h"
#include "tables/Rows.h"
#include "tables/SkyValues.h"

namespace jupiter::tables {

// Where the bodies' vectors come from: the position source at each instant,
// for a listing whose rows ask the source for every day anyway (JPL's
// integrations fit each day they are asked about, some 300 us a day, after
// which an instant costs under a microsecond), or the track, which asks the
// source every four days only, for a listing that asks it for nothing else.
enum class SkyVectors { fromTheSource, alongATrack };

class SkyOfTheRun {
public:
    // `ephemeris` must outlive the sky.
    SkyOfTheRun(const Ephemeris& ephemeris, std::optional<site::Site> site,
                SkyVectors vectors = SkyVectors::alongATrack);

    // What the sky columns show at a UTC time (milliseconds from 1970), as far
    // as `needs` asks; needs of the site require one.
    SkyValues values(double milliseconds, const SkyNeeds& needs);

    // A table's rows from number `index` on, `stepMilliseconds` apart from
    // `firstMilliseconds`, each asked for in turn: the sky that asking for
    // every row from the first on would carry there, so that a block of the
    // table gives the values of the whole table.
    void resumeRun(std::int64_t firstMilliseconds, std::int64_t stepMilliseconds, std::int64_t index);

    // Whether the site sees Jupiter within the limits then; requires a site.
    bool visible(double milliseconds, const observing::ObservingLimits& limits);

private:
    struct Instant {
        double milliseconds = 0;
        site::Sky sky;
        observing::SkyBodies bodies;
        std::optional<site::SiteSky> seen;  // formed when asked for
    };
    Instant& at(double milliseconds, bool fromTheSite);

    const ephemeris::positions::PositionSource& source_;
    std::optional<site::Site> site_;
    SkyVectors vectors_;
    observing::TerrestrialMinusUniversal terrestrialMinusUniversal_;
    observing::BodyTrack bodies_;
    observing::SkyTrack days_;
    std::optional<Instant> last_;
};

}  // namespace jupiter::tables
