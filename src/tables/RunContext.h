// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one thread computes a listing with: the position and moon sources,
// built on that thread (the Swiss Ephemeris keeps its state per thread, and
// every source keeps the fits of the days it was last asked about), the
// moons and radio source regions of the run, and the Ephemeris that joins
// them for the rows.
#include <memory>
#include <ostream>
#include <utility>

#include "tables/Arguments.h"
#include "tables/BlockPipeline.h"
#include "tables/EphemerisChoice.h"
#include "tables/MoonRows.h"
#include "tables/Rows.h"

namespace jupiter::tables {

// The first and the last instant a listing covers.
std::pair<UtcInstant, UtcInstant> coveredInstants(const TablesRequest& request);

class RunContext {
public:
    // Warnings of the choice of sources go to `warnings`. Throws UsageError
    // as MoonsOfTheRun does.
    RunContext(const TablesRequest& request, std::ostream& warnings);
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    const EphemerisSources& sources() const { return sources_; }
    const Ephemeris& ephemeris() const { return ephemeris_; }

private:
    EphemerisSources sources_;
    MoonsOfTheRun moons_;
    timekeeping::deltat::TerrestrialTimeByDay terrestrialTimeByDay_;
    Ephemeris ephemeris_;
};

// The context of the thread a block producer works on: the run's own on the
// main thread, one built anew on a worker, its warnings dropped (the main
// thread has written them once).
class ThreadContext {
public:
    ThreadContext(const RunContext& run, const TablesRequest& request, ThreadKind thread);

    const Ephemeris& ephemeris() const { return context_.ephemeris(); }

private:
    std::ostream dropped_{nullptr};
    std::unique_ptr<RunContext> own_;
    const RunContext& context_;
};

}  // namespace jupiter::tables
