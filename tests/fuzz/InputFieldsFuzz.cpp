// SPDX-License-Identifier: GPL-3.0-or-later
// A typed line against each set of field kinds that the program asks for:
// either exactly that many fields or "Redo from start".
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "console/Failures.h"
#include "console/Fields.h"
#include "console/Numbers.h"

namespace {

using jupiter::console::FieldKind;

void check(std::string_view line, std::span<const FieldKind> kinds) {
    using namespace jupiter::console;
    try {
        auto fields = parseFields(line, kinds);
        if (!fields) return;  // asks again
        if (fields->size() != kinds.size()) std::abort();
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == FieldKind::number && !std::isfinite((*fields)[i].number)) std::abort();
    } catch (const ConsoleFailure&) {
        // a number beyond double range
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));  // the keyboard delivers one line
    static constexpr std::array oneText{FieldKind::text};
    static constexpr std::array threeNumbers{FieldKind::number, FieldKind::number, FieldKind::number};
    check(line, oneText);
    check(line, threeNumbers);
    // A line without commas or quotes is always one text: itself without its surrounding blanks.
    if (line.find_first_of(",\"") == std::string::npos) {
        auto fields = jupiter::console::parseFields(line, oneText);
        if (!fields) std::abort();
        constexpr const char* blanks = " \t";
        const auto first = line.find_first_not_of(blanks);
        const std::string trimmed =
            first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(blanks) - first + 1);
        if ((*fields)[0].text != trimmed) std::abort();
    }
    return 0;
}
