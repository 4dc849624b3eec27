// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place that chooses where the positions come from: JPL's
// integrations through the Swiss Ephemeris where the program was built with
// it, the short series of the interactive program otherwise or when asked;
// and beside them the moons': JPL's satellite ephemeris with JPL's
// positions, the L1.2 theory otherwise.
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "ephemeris/moons/L12Theory.h"
#include "ephemeris/positions/PositionSource.h"

namespace jupiter::tables {

enum class EphemerisName { shortSeries, jpl };

// "short" or "jpl"; nothing for any other text.
std::optional<EphemerisName> ephemerisNamed(std::string_view text);

// Whether this build carries the precise ephemeris.
bool hasPreciseEphemeris();

// The sources of one run, owned together: the library behind the precise one
// lives as long as they do.
class EphemerisSources {
public:
    // `asked`: the --ephemeris of the command line, if given. Without the
    // precise ephemeris in this build, the short series answers and one line
    // on `warnings` says so.
    EphemerisSources(std::optional<EphemerisName> asked, std::ostream& warnings);
    ~EphemerisSources();
    EphemerisSources(const EphemerisSources&) = delete;
    EphemerisSources& operator=(const EphemerisSources&) = delete;

    const ephemeris::positions::PositionSource& positions() const { return *positions_; }

    // The moons' source for instants from `firstTtJulianDate` to
    // `lastTtJulianDate`: JPL's satellite ephemeris with the precise
    // positions where its files answer the whole range, so that one source
    // answers every row; the L1.2 theory otherwise, and when the precise
    // ephemeris was chosen one line on `warnings` says why.
    const ephemeris::moons::MoonSource& moonsOver(double firstTtJulianDate, double lastTtJulianDate,
                                                  std::ostream& warnings) const;

    // Whether these sources answer from the same files over the same spans
    // as `other`, as those of another thread must: a thread that could not
    // open the files (too many open at once) would answer from the
    // analytical theory without a word.
    bool answerAs(const EphemerisSources& other) const;

private:
    struct Precise;
    std::unique_ptr<Precise> precise_;
    std::unique_ptr<ephemeris::positions::PositionSource> positions_;
    ephemeris::moons::L12Theory l12_;
};

}  // namespace jupiter::tables
