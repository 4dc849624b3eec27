// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four Galilean moons relative to Jupiter's centre of body, from JPL's
// satellite ephemeris as the Swiss Ephemeris's files carry it (swe-sat-data,
// 1800-2200). Where the files are not installed or do not reach the instant,
// the answer says so, and a theory of the moons must take over.
#include <string>
#include <variant>

#include "ephemeris/moons/Moon.h"
#include "ephemeris/swisseph/Library.h"
#include "ephemeris/swisseph/Sources.h"

namespace jupiter::ephemeris::swisseph {

struct GalileanMoonStates {
    // Geometric jovicentric states at the instant (no light time), ICRF,
    // AU and AU/day, indexed by moons::index.
    moons::MoonStates jovicentric;
    Source source = Source::jplSatelliteEphemeris;
};

struct MoonsNotAvailable {
    std::string reason;  // one line for a message: the files are missing, or the date outside them
};

using GalileanMoonsAnswer = std::variant<GalileanMoonStates, MoonsNotAvailable>;

// The moons at TT Julian date ttJd, on `library`'s thread.
GalileanMoonsAnswer galileanMoons(const Library& library, double ttJd);

}  // namespace jupiter::ephemeris::swisseph
