// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/swisseph/Sources.h"

namespace jupiter::ephemeris::swisseph {

// Maps each source to a string literal, so the returned view stays valid; a value outside the
// enumerators falls through to "unknown".
std::string_view sourceName(Source source) {
    switch (source) {
    case Source::de431: return "de431";
    case Source::de431SystemBarycentre: return "de431-barycentre";
    case Source::moshier: return "moshier";
    case Source::jplSatelliteEphemeris: return "jpl-satellites";
    }
    return "unknown";
}

}  // namespace jupiter::ephemeris::swisseph
