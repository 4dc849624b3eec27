// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An argument repeated in a message: quoted, with anything a terminal would
// act on written as an escape, and cut to a line's length.
#include <string>
#include <string_view>

namespace jupiter::tables {

// The longest part of an argument that a message repeats, in characters.
inline constexpr std::size_t longestQuotedCharacters = 60;

// 'text' with control characters as \n, \t, \r, \e or \xHH (and C1 controls
// as \u0080...), bytes that are not UTF-8 as \xHH, and "..." after the first
// longestQuotedCharacters characters.
std::string quoted(std::string_view text);

}  // namespace jupiter::tables
