// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's number services: reading a number out of a text, the free
// format of printNumber, and the "#" pictures of printUsing.
#include <optional>
#include <string>
#include <string_view>

namespace jupiter::console {

// The decimal number at the start of a text, leading blanks skipped: an
// optional sign, digits with at most one point, an optional exponent (E or D).
// A text without a leading number gives 0. Throws ConsoleFailure ("Overflow")
// for a number beyond double range.
double toNumber(std::string_view text);

// A typed number field: the whole field, blanks around it allowed, must be one
// number; an empty field is 0. Empty optional when it is not a number.
// Throws ConsoleFailure for a number beyond double range.
std::optional<double> parseNumberField(std::string_view field);

// Free format: "-" or a blank, the shortest decimal form that reads back as
// the same number (0.5 is ".5", exponent form outside 1e-7 to 1e16), one blank.
// Throws ConsoleFailure for a value that is not finite.
std::string formatNumber(double value);

// A number through a picture such as "Phase:  ###.###": the text up to the
// field unchanged, the value rounded (halves away from zero) and right-aligned
// in the field, then the rest of the picture. A value too wide for its field
// is written after a "%". Throws ConsoleFailure for a value that is not finite.
std::string formatUsing(std::string_view picture, double value);

}  // namespace jupiter::console
