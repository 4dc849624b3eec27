// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of the Galilean moons that observers know from the monthly
// magazines: each moon's X against time, time running down the page, Jupiter's
// disk as a band down the middle, each moon a curve in a colour of its own
// with its name at the top. Where a moon passes in front of the disk (a
// transit) its curve crosses the band; where it is behind the disk the curve
// is hidden; where it is in Jupiter's shadow (an eclipse) the curve is drawn
// hollow; a moon's shadow on the disk is a dark trail on the band. Drawn with
// cairo to SVG, PDF or PNG.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ephemeris/moons/Moon.h"

namespace jupiter::chart {

using ephemeris::moons::PerMoon;

enum class ChartFormat { svg, pdf, png };

// The format of a file by its extension, .svg, .pdf or .png in any case;
// nothing for any other.
std::optional<ChartFormat> chartFormatOf(const std::filesystem::path& file);

// The longest range a chart shows: a month at the scale of a printed one.
inline constexpr double largestChartDays = 32;

// A moon at one instant of the chart.
struct TrackPoint {
    double milliseconds = 0;  // from the Unix epoch, UTC
    double x = 0;             // Jupiter equatorial radii, positive west
    bool inFront = false;     // on the disk, in front of it (a transit)
    bool hidden = false;      // behind the disk (an occultation)
    bool eclipsed = false;    // in Jupiter's shadow
    double shadowX = 0;       // its shadow's X, where shadowOnDisk
    bool shadowOnDisk = false;
};

struct ChartContent {
    double fromMilliseconds = 0, toMilliseconds = 0;
    // The moons drawn, and for each its points in order of time.
    PerMoon<bool> moons{true, true, true, true};
    PerMoon<std::vector<TrackPoint>> tracks;
    std::string title;                   // above the chart
    std::vector<std::string> footnotes;  // below it, a line each: the scale, the sources
};

// A chart that could not be written: the file, and the reason.
class ChartFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Draws the chart to `file` in `format`. Throws ChartFailed.
void drawMoonChart(const ChartContent& content, const std::filesystem::path& file, ChartFormat format);

}  // namespace jupiter::chart
