// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EphemerisChoice.h"

#include "ephemeris/positions/ShortSeries.h"
#include "tables/TablesProgram.h"

#if JUPITER_WITH_SWISSEPH
#include "ephemeris/swisseph/JplMoons.h"
#include "ephemeris/swisseph/JplPositions.h"
#include "ephemeris/swisseph/Library.h"
#endif

namespace jupiter::tables {

#if JUPITER_WITH_SWISSEPH
struct EphemerisSources::Precise {
    ephemeris::swisseph::Library library;
    ephemeris::swisseph::JplMoons moons{library};
};
bool hasPreciseEphemeris() { return true; }
#else
struct EphemerisSources::Precise {};
bool hasPreciseEphemeris() { return false; }
#endif

std::optional<EphemerisName> ephemerisNamed(std::string_view text) {
    if (text == "short") return EphemerisName::shortSeries;
    if (text == "jpl") return EphemerisName::jpl;
    return std::nullopt;
}

EphemerisSources::EphemerisSources(std::optional<EphemerisName> asked, std::ostream& warnings) {
    const EphemerisName name = asked.value_or(EphemerisName::jpl);
    if (name == EphemerisName::jpl && !hasPreciseEphemeris())
        warnings << programName << ": this build has no precise ephemeris (the Swiss Ephemeris); using the short "
                 << "series\n";
#if JUPITER_WITH_SWISSEPH
    if (name == EphemerisName::jpl) {
        precise_ = std::make_unique<Precise>();
        positions_ = std::make_unique<ephemeris::swisseph::JplPositions>(precise_->library);
        return;
    }
#endif
    positions_ = std::make_unique<ephemeris::positions::ShortSeries>();
}

EphemerisSources::~EphemerisSources() = default;

bool EphemerisSources::answerAs([[maybe_unused]] const EphemerisSources& other) const {
#if JUPITER_WITH_SWISSEPH
    if (!precise_ || !other.precise_) return !precise_ && !other.precise_;
    const auto same = [](const std::optional<ephemeris::swisseph::TimeSpan>& a,
                         const std::optional<ephemeris::swisseph::TimeSpan>& b) {
        return a.has_value() == b.has_value() && (!a || (a->firstTtJd == b->firstTtJd && a->lastTtJd == b->lastTtJd));
    };
    const ephemeris::swisseph::Library &mine = precise_->library, &theirs = other.precise_->library;
    return same(mine.planetFileSpan(), theirs.planetFileSpan()) &&
           same(mine.satelliteFileSpan(), theirs.satelliteFileSpan());
#else
    return true;
#endif
}

const ephemeris::moons::MoonSource& EphemerisSources::moonsOver(double firstTtJulianDate,
                                                                double lastTtJulianDate) const {
#if JUPITER_WITH_SWISSEPH
    if (precise_ && precise_->moons.answers(firstTtJulianDate, lastTtJulianDate)) return precise_->moons;
#endif
    return l12_;
}

}  // namespace jupiter::tables
