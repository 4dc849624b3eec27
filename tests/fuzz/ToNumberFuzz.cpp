// SPDX-License-Identifier: GPL-3.0-or-later
// toNumber on arbitrary text: a finite number or the overflow failure, and
// what printNumber writes of it reads back as the same number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/Failures.h"
#include "console/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jupiter::console;
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value;
    try {
        value = toNumber(text);
    } catch (const ConsoleFailure&) {
        return 0;
    }
    if (!std::isfinite(value)) std::abort();
    if (toNumber(formatNumber(value)) != value) std::abort();
    return 0;
}
