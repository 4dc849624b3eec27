// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regions of Jupiter's decametric radio emission in the plane of the
// System III central meridian and Io's phase, where the storms that Io
// controls (Io-A, Io-B, ...) and the others come from. The boxes are data:
// a CSV file installed with the program (data/radio-sources.csv, which says
// where its numbers come from), or another one in the same form:
//
//   lines starting with '#' are comments; the first other line is the header
//   name,cml_from,cml_to,phase_from,phase_to
//   then one box a line: a name, and two ranges of degrees from 0 to 360;
//   a range whose first value lies above its last wraps through 0 (300 to
//   20), and "any" for both ends of a range admits every value.
//
// An instant lies in a box when both its meridian and Io's phase lie in its
// ranges, ends included; the first box in the file that holds it names it.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace jupiter::tables {

// A file that cannot be read or that does not hold boxes in that form.
class RadioSourcesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DegreeRange {
    double from = 0, to = 360;  // degrees; from above to: the range wraps through 0
    bool holds(double degrees) const;
};

struct RadioSourceBox {
    std::string name;
    DegreeRange centralMeridian;  // System III
    DegreeRange ioPhase;
};

class RadioSources {
public:
    // Throws RadioSourcesError naming the line at fault.
    static RadioSources parse(std::string_view text);
    // Throws RadioSourcesError with the file's name and the reason.
    static RadioSources read(const std::filesystem::path& file);

    // The name of the first box that holds the meridian and the phase
    // (degrees, 0 to 360), or "" where none does.
    std::string_view regionAt(double centralMeridianDegrees, double ioPhaseDegrees) const;

    const std::vector<RadioSourceBox>& boxes() const { return boxes_; }

private:
    std::vector<RadioSourceBox> boxes_;
};

// The file installed with the program: beside it in the build folder, and
// in share/jupiter below the installation's prefix. The first that exists,
// or the installed place when neither does.
std::filesystem::path installedRadioSources();

}  // namespace jupiter::tables
