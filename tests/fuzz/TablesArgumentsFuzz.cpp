// SPDX-License-Identifier: GPL-3.0-or-later
// jupiter-tables' command line on arbitrary arguments (separated by NUL
// bytes): either a usage error, or a request that can be carried out within
// its bounds; and every time it accepts reads back from the way it writes it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "chart/MoonChart.h"
#include "tables/Arguments.h"
#include "tables/UsageError.h"
#include "timekeeping/UtcInstant.h"

namespace {

using namespace jupiter::tables;
using jupiter::timekeeping::formatInstant;
using jupiter::timekeeping::InstantSyntaxError;
using jupiter::timekeeping::parseInstant;

// Splits one fuzz input into an argument list, parses it and aborts if an accepted request breaks
// a rule that checkRequest tests. The same bytes, unsplit, then go through the instant parser and
// formatter as a round trip. A usage or syntax error counts as a normal outcome, so only an abort
// or some other exception ends the run. The current time is fixed, so an input behaves the same
// when replayed.
constexpr UtcInstant someNow{1798061400000};  // 2026-12-23T21:30:00Z

void checkRequest(const TablesRequest& request) {
    if (request.mode == Mode::table) {
        if (request.to < request.from || request.stepMilliseconds < 1) std::abort();
        const auto span = request.to.millisecondsFromUnixEpoch - request.from.millisecondsFromUnixEpoch;
        // Both ends count as rows: a span of 10 with a step of 5 gives 10 / 5 + 1 = 3. The check
        // above has already ruled out a zero step.
        if (span / request.stepMilliseconds + 1 > largestRowCount) std::abort();
    }
    if (request.mode == Mode::transits) {
        const double longitude = request.transit.query.longitudeDegrees;
        // Written as a negated range so that NaN, which fails every comparison, aborts too.
        if (!(longitude >= 0 && longitude < 360) || request.to < request.from) std::abort();
    }
    if (request.mode == Mode::events || request.mode == Mode::chart) {
        if (request.to < request.from) std::abort();
        const auto span =
            static_cast<double>(request.to.millisecondsFromUnixEpoch - request.from.millisecondsFromUnixEpoch);
        if (request.mode == Mode::chart && (!jupiter::chart::chartFormatOf(request.chartFile) ||
                                            span > jupiter::chart::largestChartDays * 86'400'000))
            std::abort();
    }
    // The modes left over print columns, so at least one of the four column lists must be filled.
    const bool listing = request.mode != Mode::help && request.mode != Mode::version && request.mode != Mode::chart;
    if (request.mode == Mode::nights) {
        const auto& nights = request.nights;
        if (!request.observer.site || nights.lastEvening < nights.firstEvening ||
            nights.lastEvening - nights.firstEvening + 1 > largestRowCount)
            std::abort();
    }
    if (request.observer.visible && !request.observer.site) std::abort();
    if (listing && request.ephemerisColumns.empty() && request.transitColumns.empty() && request.nightColumns.empty() &&
        request.eventColumns.empty())
        std::abort();
    // The negated <= rejects NaN as well as values too large in either direction.
    if (request.givenTerrestrialMinusUniversalSeconds &&
        !(std::fabs(*request.givenTerrestrialMinusUniversalSeconds) <= largestTerrestrialMinusUniversalSeconds))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The arguments are views into this string, so it must outlive the parsing.
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    // With <=, empty input still yields one empty argument, and a trailing NUL yields a final
    // empty one. For "a", NUL, "b", start goes 0, 2, 4 and stops past size 3.
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(std::string_view(input).substr(start, end - start));
        start = end + 1;
    }
    try {
        checkRequest(parseArguments(arguments, someNow));
    } catch (const UsageError&) {
    }
    try {
        const UtcInstant instant = parseInstant(input);
        if (parseInstant(formatInstant(instant)) != instant) std::abort();
    } catch (const InstantSyntaxError&) {
    }
    return 0;
}
