// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jupiter's globe as a wire frame, south up: parallels, the System I boundary
// parallels, meridians counted from the central meridian, and the limb, in an
// orthographic projection tilted by the declination of the Earth.
#include "console/Console.h"
#include "console/Drawing.h"
#include "console/Interrupt.h"
#include "ephemeris/physical/EphemerisResult.h"
#include "ephemeris/physical/JupiterSize.h"
#include "settings/Settings.h"

namespace jupiter::presentation {

// The drawing's scale: 5.0912 pixels across per arc second of the sky, so the
// 48" disk of the best opposition is 244 pixels wide and reaches the bars
// beside it (text columns 38 and 69).
inline constexpr double pixelsPerArcSecond = 5.0912;
// Globe radius at one astronomical unit, pixels (501.483); at a distance of
// Delta AU the radius is this over Delta.
inline constexpr double radiusAtOneAu = pixelsPerArcSecond * ephemeris::physical::diameterAtOneAuArcSeconds / 2;
inline constexpr double diskCentreX = 424;
inline constexpr double diskCentreY = 185;  // before the vertical scaling

struct DiskView {
    double radius = 0;                   // R, pixels
    double centreX = diskCentreX;        // pixels
    double centreY = diskCentreY;        // pixels, unscaled
    double tilt = 0;                     // declination of the Earth, radians
    double cosTilt = 1, sinTilt = 0;
    double flatteningFactor = 1;         // applied to every y when a line is drawn
    double penX = 0, penY = 0;           // the last projected point, unscaled
};

struct ProjectedPoint {
    double x, y;  // pixels, y unscaled
    double depth;  // towards the Earth; the point is visible when >= 0
};

// The most lines one family of the grid may have. Lines a tenth of a degree
// apart are already closer than a pixel on the largest disk (about 50 arc
// seconds, R of about 127 pixels, where 0.1 degree at the centre spans 0.22
// pixels), so a finer grid shows nothing more; this bound admits that
// interval over the whole 360 degrees of longitude and keeps the drawing to
// about a third of a million segments a family. The intervals a user draws
// with (1, 7.5, 15, 30 degrees) lie far inside it.
inline constexpr int maximumGridLines = 3601;

// Throws ConsoleFailure ("Illegal function call") when the interval
// (degrees) would give more than maximumGridLines lines from `first` to
// `last`: a positive interval too small, or one lost in the rounding of the
// addition. 0 and negative intervals give no line and pass.
void requireDrawableGrid(double first, double interval, double last);

// Calls `drawLine(value)` for the grid values from `first` by repeated
// addition of `interval` (degrees) while they do not pass `last`, each made
// as the loop runs; none for a negative interval, as the loop then runs
// while the value is at least `last`, nor for an interval of 0. Checks the
// interval with requireDrawableGrid first. A signal stops the family at its
// next line without an exception, as the drawing may be made while a
// display reads the pixels; the program notices the signal at its next wait.
template <typename DrawLine>
void forEachGridLine(double first, double interval, double last, DrawLine drawLine) {
    requireDrawableGrid(first, interval, last);
    if (first + interval == first) return;  // 0 would never advance
    int lines = 0;
    for (double value = first; (interval >= 0 ? value <= last : value >= last) && lines < maximumGridLines;
         value += interval, ++lines) {
        if (console::interruptRequested()) return;
        drawLine(value);
    }
}

DiskView makeDiskView(double earthJupiterDistanceAu, double earthDeclinationDegrees, double flatteningFactor);

// The longitude is counted from the central meridian, positive to the right.
ProjectedPoint projectPoint(const DiskView& view, double latitudeRadians, double longitudeRadians);
void placePen(DiskView& view, double latitudeRadians, double longitudeRadians);
// Projects the point and, when it is visible, draws to it from the pen; the pen moves either way.
bool stepTo(console::LineCanvas& canvas, DiskView& view, double latitudeRadians, double longitudeRadians);
// The longitude (degrees, -180 to 0) where the parallel meets the left limb; the pen is put there.
double limbCrossing(DiskView& view, double latitudeRadians);

// The globe's parallels, System I boundaries, meridians and limb, as one
// drawing that can be drawn now or when the screen's pixels are read.
class GlobeDrawing : public console::Drawing {
public:
    GlobeDrawing(const DiskView& view, double latitudeIntervalDegrees, double longitudeIntervalDegrees,
                 double earthDeclinationDegrees);
    void drawOn(console::LineCanvas& canvas) const override;
    // True when no coordinate of the drawing can leave the range a line may
    // be given, so that drawing it cannot fail.
    bool staysInCoordinateRange() const;

private:
    DiskView view_;
    double latitudeIntervalDegrees_, longitudeIntervalDegrees_, earthDeclinationDegrees_;
};

// Draws the whole globe and leaves colour 6 current. Unless a coordinate
// could leave the range a line may be given, its lines are worked out only
// when a display reads the screen's pixels.
void drawDisk(console::Console& console, const settings::Settings& settings,
              const ephemeris::physical::EphemerisResult& result);

}  // namespace jupiter::presentation
