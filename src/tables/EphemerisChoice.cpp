// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EphemerisChoice.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "ephemeris/positions/ShortSeries.h"
#include "tables/TablesProgram.h"
#include "timekeeping/CivilTime.h"
#include "timekeeping/TimeUnits.h"
#include "timekeeping/UtcInstant.h"

#if JUPITER_WITH_SWISSEPH
#include "ephemeris/swisseph/JplMoons.h"
#include "ephemeris/swisseph/JplPositions.h"
#include "ephemeris/swisseph/Library.h"
#endif

namespace jupiter::tables {

#if JUPITER_WITH_SWISSEPH
// The order of the members matters: the moons are built from the library, so it must be
// constructed before them and destroyed after them.
struct EphemerisSources::Precise {
    ephemeris::swisseph::Library library;
    ephemeris::swisseph::JplMoons moons{library};
};
bool hasPreciseEphemeris() { return true; }

namespace {

// The calendar date (YYYY-MM-DD) of a Julian date, to name the span of a file.
std::string dateOfJulianDate(double julianDate) {
    // Julian days begin at noon and the Unix epoch at midnight, hence the half day in the
    // difference. Rounding down keeps dates before 1970 right: 2440587.0 gives -0.5, so day -1, 31
    // December 1969, where cutting off the fraction would give 1 January 1970.
    const double unixDays = julianDate - timekeeping::julianDateOfUnixEpoch;
    std::string text;
    timekeeping::appendDate(text, timekeeping::civilDateFromUnixDays(static_cast<std::int64_t>(std::floor(unixDays))));
    return text;
}

// Tells apart two reasons: no span at all means no files, while a known span means that the
// listing reaches outside it.
std::string whyTheSatelliteFilesDoNotAnswer(const ephemeris::swisseph::Library& library) {
    const auto& span = library.satelliteFileSpan();
    if (!span) return "JPL's satellite ephemeris is not installed (Debian's package swe-sat-data)";
    return "JPL's satellite ephemeris answers from " + dateOfJulianDate(span->firstTtJd) + " to " +
           dateOfJulianDate(span->lastTtJd) + ", not the whole listing";
}

}  // namespace
#else
// An empty definition is enough for the unique_ptr to be destroyed; in this build the pointer
// stays null.
struct EphemerisSources::Precise {};
bool hasPreciseEphemeris() { return false; }
#endif

// The match is exact, so "JPL" names nothing.
std::optional<EphemerisName> ephemerisNamed(std::string_view text) {
    if (text == "short") return EphemerisName::shortSeries;
    if (text == "jpl") return EphemerisName::jpl;
    return std::nullopt;
}

EphemerisSources::EphemerisSources(std::optional<EphemerisName> asked, std::ostream& warnings) {
    // With no choice given jpl is assumed, so a build without it warns even when the user never
    // asked for it.
    const EphemerisName name = asked.value_or(EphemerisName::jpl);
    if (name == EphemerisName::jpl && !hasPreciseEphemeris())
        warnings << programName << ": this build has no precise ephemeris (the Swiss Ephemeris); using the short "
                 << "series\n";
#if JUPITER_WITH_SWISSEPH
    if (name == EphemerisName::jpl) {
        precise_ = std::make_unique<Precise>();
        // Needs precise_ to be set first. That member is also declared before positions_, so the
        // library is destroyed after the positions built on it.
        positions_ = std::make_unique<ephemeris::swisseph::JplPositions>(precise_->library);
        return;
    }
#endif
    positions_ = std::make_unique<ephemeris::positions::ShortSeries>();
}

// Defined here because destroying the unique_ptr needs the complete Precise.
EphemerisSources::~EphemerisSources() = default;

bool EphemerisSources::answerAs([[maybe_unused]] const EphemerisSources& other) const {
#if JUPITER_WITH_SWISSEPH
    // Two sources without the library agree, and one with it never agrees with one without.
    if (!precise_ || !other.precise_) return !precise_ && !other.precise_;
    const auto same = [](const std::optional<ephemeris::swisseph::TimeSpan>& a,
                         const std::optional<ephemeris::swisseph::TimeSpan>& b) {
        // Two missing spans count as equal; one missing span does not equal a known one.
        return a.has_value() == b.has_value() && (!a || (a->firstTtJd == b->firstTtJd && a->lastTtJd == b->lastTtJd));
    };
    const ephemeris::swisseph::Library &mine = precise_->library, &theirs = other.precise_->library;
    return same(mine.planetFileSpan(), theirs.planetFileSpan()) &&
           same(mine.satelliteFileSpan(), theirs.satelliteFileSpan());
#else
    return true;
#endif
}

const ephemeris::moons::MoonSource& EphemerisSources::moonsOver(double firstTtJulianDate, double lastTtJulianDate,
                                                                [[maybe_unused]] std::ostream& warnings) const {
#if JUPITER_WITH_SWISSEPH
    if (precise_) {
        // The whole range is tested at once, so the source never changes partway through a
        // listing.
        if (precise_->moons.answers(firstTtJulianDate, lastTtJulianDate)) return precise_->moons;
        warnings << programName << ": warning: " << whyTheSatelliteFilesDoNotAnswer(precise_->library)
                 << "; the moons come from the L1.2 theory (see jupiter-tables(1))\n";
    }
#endif
    // Reached silently when the short series was chosen. Either way the reference is to a member,
    // valid only as long as this object.
    return l12_;
}

}  // namespace jupiter::tables
