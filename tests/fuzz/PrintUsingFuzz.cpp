// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary doubles through each picture of the report and through the free
// format: a result as wide as its picture unless it starts with "%", and a
// free-format number that reads back exactly.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/Failures.h"
#include "console/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jupiter::console;
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    static constexpr const char* pictures[] = {
        "System I  meridian: ###.##", "Angular diameter:   ###.#", "Phase:              ###.###", "###.##",
    };
    for (const char* picture : pictures) {
        try {
            const std::string out = formatUsing(picture, value);
            if (!std::isfinite(value)) std::abort();
            if (out.find('%') == std::string::npos && out.size() != std::strlen(picture)) std::abort();
        } catch (const ConsoleFailure&) {
            if (std::isfinite(value)) std::abort();
        }
    }
    try {
        const std::string free = formatNumber(value);
        if (!std::isfinite(value) || toNumber(free) != value) std::abort();
    } catch (const ConsoleFailure&) {
        if (std::isfinite(value)) std::abort();
    }
    return 0;
}
