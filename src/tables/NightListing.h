// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --nights listing: a row for each night of the range at the site.
#include "tables/Arguments.h"
#include "tables/OutputSink.h"
#include "tables/Rows.h"
#include "tables/RunContext.h"
#include "tables/TablesProgram.h"

namespace jupiter::tables {

// Writes the nights; returns the signal that stopped the listing after a
// whole row, or 0. With --visible only the nights that have a window are
// listed.
int writeNights(const TablesRequest& request, const RunContext& run, OutputSink& out,
                const PendingSignal& pendingSignal);

}  // namespace jupiter::tables
