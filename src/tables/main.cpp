// SPDX-License-Identifier: GPL-3.0-or-later
// jupiter-tables: the physical ephemeris of Jupiter from the command line.
#include <chrono>
#include <iostream>
#include <string_view>
#include <vector>

#include "tables/TablesProgram.h"

int main(int argc, char** argv) {
    using namespace std::chrono;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::ios::sync_with_stdio(false);
    return jupiter::tables::runTables(arguments, jupiter::tables::UtcInstant{now}, std::cout, std::cerr);
}
