// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows and columns of the --nights listing: one row a night, named by the
// date of its evening, with the times of its events. CSV and JSON give each
// time in full, to the second; the text table gives the hour and minute on
// the listing's clock, so that a night fits a terminal's line. An event that
// does not happen is left empty (text "-", JSON null).
#include <span>
#include <string_view>
#include <vector>

#include "observing/Nights.h"
#include "tables/Columns.h"
#include "tables/Formats.h"
#include "tables/ListedTime.h"
#include "timekeeping/CivilTime.h"
#include "timekeeping/UtcInstant.h"

namespace jupiter::tables {

struct NightRow {
    timekeeping::UtcInstant utc;  // the night's start, by which a message names the row
    timekeeping::CivilDate evening;
    observing::NightEvents events;
    const TimeWriting* times = nullptr;
};

// Every column of the listing in the format's form, in the default order.
std::span<const Column<NightRow>> nightColumns(OutputFormat format);

// The columns named in a comma-separated list ("all" for every one), in the
// format's form; throws UsageError for an unknown or repeated name.
std::vector<Column<NightRow>> selectNightColumns(std::string_view commaSeparatedNames, OutputFormat format);

}  // namespace jupiter::tables
