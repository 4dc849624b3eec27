// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observer's options on the command line: the site (--site or
// JUPITER_SITE), --visible, --zone and --digits; the --nights listing; and
// the choice of columns, which depends on them and on whether the output is a
// terminal.
#include "tables/ArgumentReading.h"
#include "tables/Arguments.h"

namespace jupiter::tables {

// The site, the limits of --visible, the zone and the digits, as given; what
// they do not go with is refused once the listing is known (chooseColumns).
void readObserverOptions(const Options& options, const ProgramEnvironment& environment, TablesRequest& request);

// --nights with its range: --from and --to each a date (the night of that
// evening) or a time (the night it falls in).
void readNights(const Options& options, const TimeReading& reading, TablesRequest& request);

// The columns of the listing: those of --columns ("all" for every one that
// applies), else on a terminal a short choice that fits 80 characters, else
// every column of the listing as it has always been; then the observer's
// options checked against them and the listing, and their widths and digits.
void chooseColumns(const Options& options, const ProgramEnvironment& environment, TablesRequest& request);

}  // namespace jupiter::tables
