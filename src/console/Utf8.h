// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 text to characters and back. Bytes that are not valid UTF-8 become
// the placeholder character, so any byte string can be put on the screen.
#include <string>
#include <string_view>

namespace jupiter::console {

std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t character);

// The text as a plain display writes it: every character the screen cannot
// show (control characters and escape sequences included) becomes "?".
std::string sanitizedForDisplay(std::string_view text);

}  // namespace jupiter::console
