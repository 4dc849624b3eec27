// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a typed line or a line of a file splits into fields: fields end at a
// comma or at the end of the line; blanks around a text are dropped; a field
// that opens with a double quote runs to the closing quote, commas included.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jupiter::console {

enum class FieldKind { text, number };

struct Field {
    std::string text;   // for a text field
    double number = 0;  // for a number field
};

struct ScannedField {
    std::string text;
    std::size_t end = 0;     // where the field stopped: at a comma or the end of the line
    bool clean = true;       // false when something other than blanks follows a closing quote
};

// Scans one text field of `line` from `start`.
ScannedField scanTextField(std::string_view line, std::size_t start);

// Splits a typed line into one field per kind. Empty when the line does not
// hold exactly that many fields or a number field is not a number, which the
// keyboard answers with "Redo from start". Throws ConsoleFailure for a number
// beyond double range.
std::optional<std::vector<Field>> parseFields(std::string_view line, std::span<const FieldKind> kinds);

}  // namespace jupiter::console
