// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/RunContext.h"

#include <stdexcept>

#include "ephemeris/orientation/RotationModels.h"

namespace jupiter::tables {

// Assembles what a thread computes its rows with. A RunContext builds the sources, then the moons
// from them, then the Ephemeris that refers to both; a ThreadContext borrows the run's context or,
// on a worker, builds its own and checks it against the run's.
std::pair<UtcInstant, UtcInstant> coveredInstants(const TablesRequest& request) {
    if (request.mode == Mode::instant) return {request.at, request.at};
    return {request.from, request.to};
}

// Members are built in the order of their declaration, and ephemeris_ must stay last: it takes
// references and pointers from the others, including the address of terrestrialTimeByDay_.
RunContext::RunContext(const TablesRequest& request, std::ostream& warnings)
    : sources_(request.ephemeris, warnings),
      moons_(request, sources_, coveredInstants(request).first, coveredInstants(request).second, warnings),
      ephemeris_{sources_.positions(),
                 ephemeris::orientation::rotationModelFor(sources_.positions().frame()),
                 request.givenTerrestrialMinusUniversalSeconds,
                 moons_.parts(),
                 moons_.source(),
                 moons_.radioSources(),
                 moons_.jupiterViews(),
                 &terrestrialTimeByDay_} {}

ThreadContext::ThreadContext(const RunContext& run, const TablesRequest& request, ThreadKind thread)
    : own_(thread == ThreadKind::worker ? std::make_unique<RunContext>(request, dropped_) : nullptr),
      context_(own_ ? *own_ : run) {
    // Rows of one listing come from several threads, so a worker whose sources would answer
    // differently stops the run here.
    if (!context_.sources().answerAs(run.sources()))
        throw std::runtime_error("a thread could not open the ephemeris files that the main thread reads (too many "
                                 "files open at once?); give fewer --threads");
}

}  // namespace jupiter::tables
