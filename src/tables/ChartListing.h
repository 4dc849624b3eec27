// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moons' chart (--chart FILE): their X through the range, drawn to the
// file in the format of its extension.
#include "tables/Arguments.h"
#include "tables/Rows.h"
#include "tables/TablesProgram.h"

namespace jupiter::tables {

// Writes the chart of the request's range; returns the signal that arrived
// meanwhile, or 0. Throws chart::ChartFailed when the file cannot be written.
int writeChart(const TablesRequest& request, const Ephemeris& ephemeris, const PendingSignal& pendingSignal);

}  // namespace jupiter::tables
