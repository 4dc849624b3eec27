// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moons' part of a row: the four moons seen from the Earth at the row's
// instant, and the radio source region of Io's phase and the System III
// meridian, each only where the row's columns ask for it (RowParts).
#include <optional>

#include "ephemeris/moons/FittedMoons.h"
#include "tables/Arguments.h"
#include "tables/EphemerisChoice.h"
#include "tables/RadioSources.h"
#include "tables/Rows.h"

namespace jupiter::tables {

// What a run needs of the moons: their source where a listing or a column
// asks for them, chosen for the range it covers, and the radio source
// regions where a column asks for those, from --radio-sources or the
// installed file.
class MoonsOfTheRun {
public:
    // Throws UsageError for a --radio-sources file that cannot be read, and
    // RadioSourcesError for the installed one. Why the moons' source is not
    // the one chosen goes to `warnings`.
    MoonsOfTheRun(const TablesRequest& request, const EphemerisSources& sources, UtcInstant first, UtcInstant last,
                  std::ostream& warnings);

    RowParts parts() const { return parts_; }
    const ephemeris::moons::MoonSource* source() const { return fitted_ ? &*fitted_ : source_; }
    const RadioSources* radioSources() const { return radioSources_ ? &*radioSources_ : nullptr; }
    const ephemeris::moons::FittedJupiterViews* jupiterViews() const {
        return jupiterViews_ ? &*jupiterViews_ : nullptr;
    }

private:
    RowParts parts_;
    const ephemeris::moons::MoonSource* source_ = nullptr;
    // For a table whose rows come more often than the fits' nodes, the
    // moons and Jupiter's view from the fits of their days.
    std::optional<ephemeris::moons::FittedMoons> fitted_;
    std::optional<ephemeris::moons::FittedJupiterViews> jupiterViews_;
    std::optional<RadioSources> radioSources_;
};

void addMoonParts(EphemerisRow& row, const timekeeping::DayCounts& instant, const Ephemeris& ephemeris);

}  // namespace jupiter::tables
