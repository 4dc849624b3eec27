#pragma once
// Jupiter's globe as a wire frame, south up: parallels, the System I boundary
// parallels, meridians counted from the central meridian, and the limb, in an
// orthographic projection tilted by the declination of the Earth.
#include <vector>

#include "console/Console.h"
#include "console/Drawing.h"
#include "ephemeris/EphemerisResult.h"
#include "ephemeris/JupiterSize.h"
#include "settings/Settings.h"

namespace jupiter::presentation {

// The drawing's scale: 5.0912 pixels across per arc second of the sky, so the
// 48" disk of the best opposition is 244 pixels wide and reaches the bars
// beside it (text columns 38 and 69).
inline constexpr double pixelsPerArcSecond = 5.0912;
// Globe radius at one astronomical unit, pixels (501.483); at a distance of
// Delta AU the radius is this over Delta.
inline constexpr double radiusAtOneAu = pixelsPerArcSecond * ephemeris::diameterAtOneAuArcSeconds / 2;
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

// The grid values from `first` by repeated addition of `interval` (degrees)
// while they do not pass `last`; none for a negative interval, as the loop
// then runs while the value is at least `last`, nor for an interval of 0.
std::vector<double> gridLines(double first, double interval, double last);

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
              const ephemeris::EphemerisResult& result);

}  // namespace jupiter::presentation
