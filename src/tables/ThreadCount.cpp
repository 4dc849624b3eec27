// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ThreadCount.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "tables/UsageError.h"

namespace jupiter::tables {
namespace {

// Settles how many threads compute a listing. The option comes first, then the environment
// variable, then the number of processors; the first two pass through parseThreads, which is told
// the source so that a refusal can name it.
constexpr std::string_view optionName = "--threads";

unsigned parseThreads(std::string_view text, std::string_view source) {
    unsigned count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be used up, so 4x is refused, as are 0, -1 and a number too large for
    // unsigned.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 1 || count > mostThreads)
        refuse(source, text, "expected a whole number of threads from 1 to " + std::to_string(mostThreads));
    return count;
}

}  // namespace

unsigned readThreadCount(const Options& options, const ProgramEnvironment& environment, Mode mode) {
    if (const auto given = options.find(optionName); given != options.end()) {
        if (mode == Mode::instant) throw UsageError("--threads does not go with a single instant, one row");
        if (mode == Mode::chart) throw UsageError("--threads does not go with --chart, which is drawn on one thread");
        return parseThreads(given->second, optionName);
    }
    if (environment.threadsVariable) return parseThreads(*environment.threadsVariable, threadsVariableName);
    // A processor count of 0 still gives one thread.
    return std::max(1U, environment.hardwareThreads);
}

}  // namespace jupiter::tables
