// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listings: one instant, a table of instants, the transits of a
// longitude, the nights at a site, the moons' events and their chart.
#include "tables/Arguments.h"
#include "tables/OutputSink.h"
#include "tables/Rows.h"
#include "tables/RunContext.h"
#include "tables/SkyValues.h"
#include "tables/TablesProgram.h"

namespace jupiter::tables {

// The threads of a listing that carries the sky from one row to the next
// (SkyOfTheRun): one when it asks for the sky at all, with --visible or with
// the sky columns that need `columnsNeed`; else request.threads.
unsigned threadsCarryingTheSky(const TablesRequest& request, const SkyNeeds& columnsNeed);

// Writes the listing of the request, computed on request.threads threads,
// the main thread's with `run`; returns the signal that stopped it after a
// whole row, or 0 when it ran to its end.
int writeListing(const TablesRequest& request, const RunContext& run, OutputSink& out,
                 const PendingSignal& pendingSignal);

}  // namespace jupiter::tables
