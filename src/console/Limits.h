// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bounds that keep the program's memory small whatever it is given.
// Both lie far above any real answer or settings line (the longest value
// the program itself writes is a few bytes) and well inside a few megabytes.
#include <cstddef>

namespace jupiter::console {

// An answer longer than this is cut here; the rest of its line is dropped.
inline constexpr std::size_t maximumAnswerLength = std::size_t{2} << 20;  // 2 MiB
// A file with a line longer than this among the lines read fails to read
// ("Line buffer overflow"): for the settings file, it is taken as corrupt.
inline constexpr std::size_t maximumFileLineLength = std::size_t{2} << 20;  // 2 MiB

}  // namespace jupiter::console
