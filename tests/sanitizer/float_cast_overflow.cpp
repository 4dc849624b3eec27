// SPDX-License-Identifier: GPL-3.0-or-later
// Converts its argument, read as a double, to an int. Built with the
// sanitizers, a value beyond the range of int must be reported: the check
// that the sanitizer build really looks at such conversions.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const double value = std::strtod(argv[1], nullptr);
    std::printf("%d\n", static_cast<int>(value));
    return 0;
}
