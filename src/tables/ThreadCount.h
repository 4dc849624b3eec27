// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many threads compute a listing: --threads N, else JUPITER_THREADS,
// else every core the system reports.
#include "tables/ArgumentReading.h"
#include "tables/Arguments.h"
#include "tables/Environment.h"

namespace jupiter::tables {

// The most threads accepted: far more than the blocks of work a machine of
// today gives a listing use.
inline constexpr unsigned mostThreads = 1024;

// The threads of the listing; throws UsageError for a count that is not a
// whole number from 1 to mostThreads, and for --threads with a listing that
// is computed on one thread (one instant, the chart).
unsigned readThreadCount(const Options& options, const ProgramEnvironment& environment, Mode mode);

}  // namespace jupiter::tables
