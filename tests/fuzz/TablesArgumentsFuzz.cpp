// SPDX-License-Identifier: GPL-3.0-or-later
// jupiter-tables' command line on arbitrary arguments (separated by NUL
// bytes): either a usage error, or a request that can be carried out within
// its bounds; and every time it accepts reads back from the way it writes it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Arguments.h"
#include "tables/UsageError.h"
#include "tables/UtcInstant.h"

namespace {

using namespace jupiter::tables;

constexpr UtcInstant someNow{1798061400000};  // 2026-12-23T21:30:00Z

void checkRequest(const TablesRequest& request) {
    if (request.mode == Mode::table) {
        if (request.to < request.from || request.stepMilliseconds < 1) std::abort();
        const auto span = request.to.millisecondsFromUnixEpoch - request.from.millisecondsFromUnixEpoch;
        if (span / request.stepMilliseconds + 1 > largestRowCount) std::abort();
    }
    if (request.mode == Mode::transits) {
        const double longitude = request.transit.longitudeDegrees;
        if (!(longitude >= 0 && longitude < 360) || request.to < request.from) std::abort();
    }
    if (request.mode != Mode::help && request.mode != Mode::version && request.columns.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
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
        const UtcInstant instant = parseInstant(input, someNow, "--at");
        if (parseInstant(formatInstant(instant), someNow, "--at") != instant) std::abort();
    } catch (const UsageError&) {
    }
    return 0;
}
