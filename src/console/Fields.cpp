// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/Fields.h"

#include "console/Numbers.h"

namespace jupiter::console {
namespace {

// Cuts a line into fields by moving a position along it. The scan of a text field, or the search
// for the next comma after a number, gives the field's end, and parseFields resumes one past it. A
// mismatch drops the whole line, so the caller gets all the fields or none.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

ScannedField scanTextField(std::string_view line, std::size_t start) {
    std::size_t i = start;
    while (i < line.size() && isBlank(line[i])) ++i;
    ScannedField field;
    if (i < line.size() && line[i] == '"') {
        std::size_t close = line.find('"', i + 1);
        // Without a closing quote the rest of the line is the text, commas and trailing blanks
        // included.
        if (close == std::string_view::npos) {
            field.text = line.substr(i + 1);
            field.end = line.size();
            return field;
        }
        field.text = line.substr(i + 1, close - i - 1);
        std::size_t comma = line.find(',', close + 1);
        field.end = comma == std::string_view::npos ? line.size() : comma;
        // Stray characters only clear the flag; the quoted text is still returned, and parseFields
        // refuses it.
        for (std::size_t k = close + 1; k < field.end; ++k)
            if (!isBlank(line[k])) field.clean = false;
        return field;
    }
    std::size_t comma = line.find(',', i);
    field.end = comma == std::string_view::npos ? line.size() : comma;
    std::size_t last = field.end;
    while (last > i && isBlank(line[last - 1])) --last;
    field.text = line.substr(i, last - i);
    return field;
}

std::optional<std::vector<Field>> parseFields(std::string_view line, std::span<const FieldKind> kinds) {
    std::vector<Field> fields;
    std::size_t position = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        Field field;
        std::size_t end;
        if (kinds[k] == FieldKind::text) {
            ScannedField scanned = scanTextField(line, position);
            if (!scanned.clean) return std::nullopt;
            field.text = std::move(scanned.text);
            end = scanned.end;
        } else {
            std::size_t comma = line.find(',', position);
            end = comma == std::string_view::npos ? line.size() : comma;
            std::optional<double> number = parseNumberField(line.substr(position, end - position));
            if (!number) return std::nullopt;
            field.number = *number;
        }
        fields.push_back(std::move(field));
        bool atComma = end < line.size();
        bool lastKind = k + 1 == kinds.size();
        // For two kinds, "a" fails at the first field (no comma, not last) and "a,b,c" at the
        // second (comma, last).
        if (atComma == lastKind) return std::nullopt;  // too many or too few fields
        // Another round follows only a comma, so position never exceeds line.size(), the limit for
        // substr.
        position = end + 1;
    }
    return fields;
}

}  // namespace jupiter::console
