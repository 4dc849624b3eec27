// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/MoonChart.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "timekeeping/CivilTime.h"
#include "timekeeping/TimeUnits.h"

namespace jupiter::chart {
namespace {

using ephemeris::moons::allMoons;
using ephemeris::moons::index;
using ephemeris::moons::Moon;

// The page: A4 portrait in points (1/72 inch), as a magazine's page; a PNG
// at twice that, 144 pixels an inch.
constexpr double pageWidth = 595.28, pageHeight = 841.89;
constexpr double pngScale = 2;

// The plot inside the page, points.
constexpr double plotLeft = 64, plotRight = pageWidth - 28;
// The space above the plot holds the title, the East and West line and the rows of moon names; the
// space below holds the legend and the footnotes.
constexpr double plotTop = 96, plotBottom = pageHeight - 64;
// X across the plot, Jupiter equatorial radii: Callisto reaches 26.4.
constexpr double largestX = 27.5;

struct Colour {
    double red, green, blue;
};

// A colour for each moon that stays apart from the others for the common
// kinds of colour blindness (B. Wong, "Points of view: Color blindness",
// Nature Methods 8, 441, 2011): orange, blue, reddish purple, bluish green.
constexpr PerMoon<Colour> moonColours{{{0.90, 0.62, 0.00}, {0.00, 0.45, 0.70}, {0.80, 0.47, 0.65}, {0.00, 0.62, 0.45}}};
// Looked up by index(moon), like moonColours, so both lists must keep the same order of moons.
constexpr PerMoon<std::string_view> moonLabels{"Io", "Europa", "Ganymede", "Callisto"};

constexpr Colour ink{0.10, 0.10, 0.10};
constexpr Colour dayLine{0.78, 0.78, 0.78};
constexpr Colour halfDayTick{0.88, 0.88, 0.88};
constexpr Colour disk{0.93, 0.86, 0.70};  // Jupiter's belts and zones, in one pale tan
constexpr Colour diskEdge{0.72, 0.60, 0.38};
constexpr Colour shadowInk{0.05, 0.05, 0.05};

constexpr double curveWidth = 1.3, transitWidth = 2.4, shadowWidth = 2.2;
constexpr double titleSize = 13, labelSize = 8.5, nameSize = 10, noteSize = 7.5;

constexpr auto millisecondsPerDay = static_cast<double>(timekeeping::millisecondsPerDay);

constexpr std::array<std::string_view, 12> monthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Where things fall on the page.
class Scale {
public:
    // A range that is empty or reversed counts as one millisecond, so the division never meets
    // zero. A range of 32 days gets 681.89 / 32, about 21.3 points a day.
    explicit Scale(const ChartContent& content)
        : from_(content.fromMilliseconds),
          pointsPerMillisecond_((plotBottom - plotTop) / std::max(content.toMilliseconds - from_, 1.0)) {}
    // Zero falls on the middle of the plot, 315.64, and one radius is 503.28 / 55, about 9.15
    // points. West is positive and so lies to the right: 26.4 lands near 557.2, inside the right
    // edge at 567.28. Nothing is clamped here.
    static double across(double x) { return (plotLeft + plotRight) / 2 + x * (plotRight - plotLeft) / (2 * largestX); }
    double down(double milliseconds) const { return plotTop + (milliseconds - from_) * pointsPerMillisecond_; }

private:
    // Must stay declared before pointsPerMillisecond_, whose initializer reads it: members are
    // initialized in order of declaration.
    double from_;
    double pointsPerMillisecond_;
};

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.red, c.green, c.blue); }

void setFont(cairo_t* cr, double size, bool bold = false) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

enum class Align { left, centre, right };

// Text with its baseline at y, placed at x by `align`.
void showText(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The advance, not the inked width, is what gets shifted: a text that advances 40 points
    // starts 20 left of x when centred and 40 left when aligned right.
    const double shift = align == Align::left ? 0 : align == Align::centre ? extents.x_advance / 2 : extents.x_advance;
    cairo_move_to(cr, x - shift, y);
    cairo_show_text(cr, text.c_str());
}

// Measures in the font set on the context at that moment, so setFont must come first, with the
// size the text will be shown in.
double textWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

timekeeping::CivilDate dateOf(double milliseconds) {
    // Floor, not truncation, keeps instants before 1970 on the right day: -1 millisecond belongs
    // to day -1, not day 0.
    return timekeeping::civilDateFromUnixDays(static_cast<std::int64_t>(std::floor(milliseconds / millisecondsPerDay)));
}

// The disk as a band down the plot, and a line at each 0h UT with its date,
// a tick at each 12h.
void drawFrame(cairo_t* cr, const ChartContent& content, const Scale& scale) {
    // X is in equatorial radii, so the disk reaches from -1 to 1. The band is filled before the
    // lines, which would otherwise vanish under it.
    const double left = Scale::across(-1), right = Scale::across(1);
    const double top = scale.down(content.fromMilliseconds), bottom = scale.down(content.toMilliseconds);
    setColour(cr, disk);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_fill(cr);

    setFont(cr, labelSize);
    const double firstDay = std::ceil(content.fromMilliseconds / millisecondsPerDay) * millisecondsPerDay;
    // Starts half a day before the first midnight so that an earlier 12h tick is not lost. A chart
    // from 6h begins with the 12h of that day; one from 18h has that tick skipped by the test
    // below.
    for (double t = firstDay - millisecondsPerDay / 2; t <= content.toMilliseconds; t += millisecondsPerDay / 2) {
        if (t < content.fromMilliseconds) continue;
        const double y = scale.down(t);
        // The exact comparison holds because t is a whole multiple of half a day in milliseconds,
        // which a double represents without rounding.
        const bool midnight = std::fmod(t, millisecondsPerDay) == 0;
        setColour(cr, midnight ? dayLine : halfDayTick);
        cairo_set_line_width(cr, midnight ? 0.6 : 0.4);
        cairo_move_to(cr, plotLeft, y);
        cairo_line_to(cr, plotRight, y);
        cairo_stroke(cr);
        if (!midnight) continue;
        const timekeeping::CivilDate date = dateOf(t);
        setColour(cr, ink);
        // The month is named at the first label and on each first of a month, as in "Mar 30",
        // "31", "Apr 1", "2".
        const std::string label =
            date.day == 1 || t == firstDay
                ? std::string(monthNames[static_cast<std::size_t>(date.month - 1)]) + " " + std::to_string(date.day)
                : std::to_string(date.day);
        // Lowering the baseline by a third of the letter size sets the digits about level with
        // their line.
        showText(cr, label, plotLeft - 6, y + labelSize / 3, Align::right);
    }

    // Ticks every 6 hours on both edges, for reading times.
    setColour(cr, ink);
    cairo_set_line_width(cr, 0.5);
    const double quarterDay = millisecondsPerDay / 4;
    // The ticks of both edges gather in one path, stroked once after the loop; each move_to begins
    // a separate piece, so they are not joined.
    for (double t = std::ceil(content.fromMilliseconds / quarterDay) * quarterDay; t <= content.toMilliseconds;
         t += quarterDay) {
        const double y = scale.down(t), length = std::fmod(t, millisecondsPerDay) == 0 ? 5 : 3;
        cairo_move_to(cr, plotLeft, y);
        cairo_line_to(cr, plotLeft + length, y);
        cairo_move_to(cr, plotRight, y);
        cairo_line_to(cr, plotRight - length, y);
    }
    cairo_stroke(cr);

    // The disk's edges and the border come after the day lines, so these do not cut across them.
    setColour(cr, diskEdge);
    cairo_set_line_width(cr, 0.8);
    for (const double x : {left, right}) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, bottom);
    }
    cairo_stroke(cr);
    setColour(cr, ink);
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, plotLeft, top, plotRight - plotLeft, bottom - top);
    cairo_stroke(cr);
}

// The shadows on the disk, as dark trails.
void drawShadows(cairo_t* cr, const ChartContent& content, const Scale& scale) {
    setColour(cr, shadowInk);
    cairo_set_line_width(cr, shadowWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (Moon moon : allMoons) {
        if (!content.moons[index(moon)]) continue;
        // Lifts the pen whenever the shadow is off the disk, and for each new moon; without it a
        // straight line would join one passage to the next.
        bool drawing = false;
        for (const TrackPoint& p : content.tracks[index(moon)]) {
            if (!p.shadowOnDisk) {
                drawing = false;
                continue;
            }
            const double x = Scale::across(p.shadowX), y = scale.down(p.milliseconds);
            drawing ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
            drawing = true;
        }
    }
    cairo_stroke(cr);
}

enum class Stroke { lit, transit, eclipsed, hidden };

Stroke strokeOf(const TrackPoint& p) {
    // The order of the tests decides where states overlap: a moon both behind the disk and in the
    // shadow is left out, and an eclipsed one is dotted even if it is flagged in front.
    if (p.hidden) return Stroke::hidden;
    if (p.eclipsed) return Stroke::eclipsed;
    return p.inFront ? Stroke::transit : Stroke::lit;
}

// Strokes the current path as `stroke`: a transit wider, to stand out on the band.
void strokeAs(cairo_t* cr, Stroke stroke, Colour colour) {
    const double width = stroke == Stroke::transit ? transitWidth : curveWidth;
    setColour(cr, colour);
    if (stroke == Stroke::eclipsed) {
        // Round caps turn dashes of 0.1 into dots: at a width of 1.3 * 1.2 = 1.56 each is about
        // 1.66 long, and the period of 2.5 leaves some 0.84 between them.
        constexpr std::array<double, 2> dots{0.1, 2.4};
        cairo_set_dash(cr, dots.data(), dots.size(), 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, width * 1.2);
    } else {
        // The dash pattern and cap stay on the context after a stroke, so an earlier dotted
        // stretch has to be undone here.
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_width(cr, width);
    }
    cairo_stroke(cr);
}

// A moon's curve: solid where it is lit, wider on the disk (a transit),
// dotted in Jupiter's shadow, left out behind the disk. Each stretch of one
// stroke runs from the first point of that stroke to the first of the next.
void drawTrack(cairo_t* cr, const std::vector<TrackPoint>& track, Colour colour, const Scale& scale) {
    // Written as i + 1 < size because size - 1 would wrap round for an empty track. A track of a
    // single point draws nothing.
    for (std::size_t i = 0; i + 1 < track.size();) {
        const Stroke stroke = strokeOf(track[i]);
        // For points lit, lit, transit, transit, lit the first stretch is 0 to 2 and the second 2
        // to 4. The last point only closes a stretch; its own stroke is not used.
        std::size_t end = i + 1;
        while (end + 1 < track.size() && strokeOf(track[end]) == stroke) ++end;
        if (stroke != Stroke::hidden) {
            for (std::size_t k = i; k <= end; ++k) {
                const double x = Scale::across(track[k].x), y = scale.down(track[k].milliseconds);
                k == i ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            }
            strokeAs(cr, stroke, colour);
        }
        // The next stretch starts on the point where this one ended, so the curve has no gap at a
        // change of stroke. As end is at least i + 1, the loop always advances.
        i = end;
    }
}

// Each moon's name at the top, above where its curve starts; names that
// would touch go up a row.
void drawNames(cairo_t* cr, const ChartContent& content) {
    setFont(cr, nameSize, true);
    struct Placed {
        double left, right;
        int row;
    };
    std::vector<Placed> placed;
    // Only moons with at least one point enter, since the sort and the placing below call front()
    // on their tracks.
    std::vector<Moon> order;
    for (Moon moon : allMoons)
        if (content.moons[index(moon)] && !content.tracks[index(moon)].empty()) order.push_back(moon);
    std::sort(order.begin(), order.end(),
              [&](Moon a, Moon b) { return content.tracks[index(a)].front().x < content.tracks[index(b)].front().x; });
    for (Moon moon : order) {
        const std::string name(moonLabels[index(moon)]);
        const double x =
            std::clamp(Scale::across(content.tracks[index(moon)].front().x), plotLeft + 20, plotRight - 20);
        // Half the name's width plus 3 points, so that names in one row keep a clear space between
        // them.
        const double half = textWidth(cr, name) / 2 + 3;
        // Takes the lowest row where no placed name overlaps this one. A placed name blocks only
        // its own row, so the search ends after at most as many steps as there are names placed.
        int row = 0;
        while (std::any_of(placed.begin(), placed.end(),
                           [&](const Placed& p) { return p.row == row && p.right > x - half && p.left < x + half; }))
            ++row;
        placed.push_back({x - half, x + half, row});
        // Row 0 has its baseline at 88 and each further row is 13 points higher, so row 1 is at
        // 75.
        const double y = plotTop - 8 - row * (nameSize + 3);
        setColour(cr, moonColours[index(moon)]);
        showText(cr, name, x, y, Align::centre);
        cairo_set_line_width(cr, 0.6);
        // The leader uses the unclamped position, so it still points at the curve's start when the
        // name has been moved in from the edge.
        cairo_move_to(cr, Scale::across(content.tracks[index(moon)].front().x), y + 2);
        cairo_line_to(cr, Scale::across(content.tracks[index(moon)].front().x), plotTop);
        cairo_stroke(cr);
    }
}

void drawTitleAndNotes(cairo_t* cr, const ChartContent& content) {
    setColour(cr, ink);
    setFont(cr, titleSize, true);
    showText(cr, content.title, pageWidth / 2, 30, Align::centre);
    setFont(cr, labelSize);
    // East is on the left because Scale::across puts positive X, which is west, on the right.
    showText(cr, "East", plotLeft, 50, Align::left);
    showText(cr, "West", plotRight, 50, Align::right);
    showText(cr, "Jupiter", Scale::across(0), 50, Align::centre);

    // The legend: a sample of each stroke, in Io's colour, with its meaning.
    const double y = plotBottom + 20;
    double x = plotLeft;
    // Draws one entry and moves x past it, so the order of the calls is the order on the page. The
    // width of the meaning is measured in the current font, which is why noteSize is set before
    // the first call.
    const auto sample = [&](Stroke stroke, bool onDisk, const std::string& meaning) {
        // The transit sample gets a patch of the disk's colour behind it, as on the chart. The
        // fill also uses up its path, so strokeAs then strokes only the sample line.
        if (onDisk) {
            setColour(cr, disk);
            cairo_rectangle(cr, x - 2, y - 6, 26, 8);
            cairo_fill(cr);
        }
        cairo_move_to(cr, x, y - 2);
        cairo_line_to(cr, x + 22, y - 2);
        strokeAs(cr, stroke, moonColours[index(Moon::io)]);
        setColour(cr, ink);
        showText(cr, meaning, x + 28, y + 1, Align::left);
        x += 28 + textWidth(cr, meaning) + 16;
    };
    setFont(cr, noteSize);
    sample(Stroke::lit, false, "a moon");
    sample(Stroke::transit, true, "in front of the disk (transit)");
    sample(Stroke::eclipsed, false, "in Jupiter's shadow (eclipse)");
    setColour(cr, disk);
    cairo_rectangle(cr, x - 2, y - 6, 26, 8);
    cairo_fill(cr);
    setColour(cr, shadowInk);
    // The eclipse sample just before left its dots set on the context; the shadow trail is solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, shadowWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + 2, y - 2);
    cairo_line_to(cr, x + 20, y - 2);
    cairo_stroke(cr);
    setColour(cr, ink);
    showText(cr, "a moon's shadow on the disk", x + 28, y + 1, Align::left);

    // The lines start 16 points under the legend, 10.5 apart. The third has its baseline at about
    // 834.9 on a page 841.89 high; a fourth would fall below the edge.
    for (std::size_t line = 0; line < content.footnotes.size(); ++line)
        showText(cr, content.footnotes[line], plotLeft, y + 16 + static_cast<double>(line) * (noteSize + 3),
                 Align::left);
}

// Draws the whole page in points, the same for each format. Later calls paint over earlier ones:
// the frame with its band lies lowest, then the shadows, then the moons' curves, then the names
// and notes.
void draw(cairo_t* cr, const ChartContent& content) {
    // A new RGB24 image is black and a vector page has no background, so the white is painted
    // explicitly.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const Scale scale(content);
    drawFrame(cr, content, scale);
    drawShadows(cr, content, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (Moon moon : allMoons)
        if (content.moons[index(moon)]) drawTrack(cr, content.tracks[index(moon)], moonColours[index(moon)], scale);
    drawNames(cr, content);
    drawTitleAndNotes(cr, content);
}

// The chart's bytes go to a temporary file beside the file asked for, which
// replaces it once they are all written: a failure leaves what was there.
class OutputFile {
public:
    explicit OutputFile(const std::filesystem::path& file)
        : file_(file), temporary_(file.string() + ".part-" + std::to_string(getpid())) {
        // Made for this run alone, with the mode the umask leaves of rw-rw-rw-.
        const int descriptor = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            // Saved at once, since the calls that follow may change errno.
            const int error = errno;
            temporary_.clear();
            fail(std::strerror(error));
        }
        stream_ = fdopen(descriptor, "wb");
        if (!stream_) {
            const int error = errno;
            close(descriptor);
            fail(std::strerror(error));
        }
    }
    // After a successful finish() both members are empty and nothing happens here. After a
    // failure, or an exception while drawing, it closes the stream and removes the partial file.
    ~OutputFile() {
        if (stream_) std::fclose(stream_);
        if (!temporary_.empty()) std::remove(temporary_.c_str());
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The callback cairo hands its bytes to, with the OutputFile as closure. It does not throw, as
    // an exception must not pass through cairo's C code; the error number is kept for finish().
    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<OutputFile*>(closure);
        if (std::fwrite(data, 1, length, self->stream_) == length) return CAIRO_STATUS_SUCCESS;
        self->writeErrno_ = errno;
        return CAIRO_STATUS_WRITE_ERROR;
    }

    // Checks what cairo says of the drawing, then puts the file in its place.
    void finish(cairo_status_t status) {
        // Tested before cairo's status because it holds the system's reason, such as a full disk,
        // where cairo reports only a write error.
        if (writeErrno_ != 0) fail(std::strerror(writeErrno_));
        if (status != CAIRO_STATUS_SUCCESS) fail(cairo_status_to_string(status));
        // Giving up stream_ first keeps the destructor from closing the stream a second time if a
        // step below throws.
        std::FILE* stream = std::exchange(stream_, nullptr);
        // Buffered bytes may fail only now, when they reach the disk. They are forced out before
        // the rename, so the final name is not given to data still waiting to be written.
        if (std::fflush(stream) != 0 || fsync(fileno(stream)) != 0) {
            const int error = errno;
            std::fclose(stream);
            fail(std::strerror(error));
        }
        if (std::fclose(stream) != 0) fail(std::strerror(errno));
        // The temporary file lies in the target's own directory, so the rename replaces the old
        // chart in one step.
        if (std::rename(temporary_.c_str(), file_.c_str()) != 0) fail(std::strerror(errno));
        temporary_.clear();
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw ChartFailed("cannot write the chart " + file_.string() + ": " + why);
    }

    std::filesystem::path file_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
    int writeErrno_ = 0;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

}  // namespace

// Only the last extension counts, whatever its case: "moons.old.PDF" is a PDF. A file named just
// ".svg" has no extension for std::filesystem and gives nothing.
std::optional<ChartFormat> chartFormatOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".svg") return ChartFormat::svg;
    if (extension == ".pdf") return ChartFormat::pdf;
    if (extension == ".png") return ChartFormat::png;
    return std::nullopt;
}

void drawMoonChart(const ChartContent& content, const std::filesystem::path& file, ChartFormat format) {
    // Declared before the surface, so it is destroyed after it: a surface torn down by an
    // exception may still write through this object.
    OutputFile out(file);
    if (format == ChartFormat::png) {
        const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(pageWidth * pngScale),
                                                         static_cast<int>(pageHeight * pngScale)),
                              cairo_surface_destroy);
        const Context cr(cairo_create(surface.get()), cairo_destroy);
        cairo_scale(cr.get(), pngScale, pngScale);
        draw(cr.get(), content);
        cairo_surface_flush(surface.get());
        // The PNG is encoded and written entirely within this call, so its result covers the
        // writing as well.
        out.finish(cairo_surface_write_to_png_stream(surface.get(), &OutputFile::write, &out));
        return;
    }
    const Surface surface(format == ChartFormat::svg
                              ? cairo_svg_surface_create_for_stream(&OutputFile::write, &out, pageWidth, pageHeight)
                              : cairo_pdf_surface_create_for_stream(&OutputFile::write, &out, pageWidth, pageHeight),
                          cairo_surface_destroy);
    {
        // The inner block releases the context before the surface is finished.
        const Context cr(cairo_create(surface.get()), cairo_destroy);
        draw(cr.get(), content);
        cairo_show_page(cr.get());
    }
    // Finishing makes cairo write out what remains of the document, so it must precede
    // out.finish(), which closes the stream. The status is read afterwards to include errors from
    // those last writes.
    cairo_surface_finish(surface.get());
    out.finish(cairo_surface_status(surface.get()));
}

}  // namespace jupiter::chart
