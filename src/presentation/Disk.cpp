// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/Disk.h"

#include <cmath>

#include "console/Failures.h"
#include "ephemeris/AngleConstants.h"

namespace jupiter::presentation {
namespace {

using ephemeris::radiansPerDegree;
using std::cos;
using std::sin;

constexpr int parallelColour = 14;    // yellow
constexpr int systemIBoundaryColour = 1;  // blue
constexpr int meridianColour = 6;     // brown
constexpr int background = 0;

constexpr double outermostParallel = 60;  // degrees
constexpr double systemIBoundary = 10;    // degrees either side of the equator
constexpr double firstMeridian = -180;    // degrees from the central meridian
constexpr double lastMeridian = 150;
constexpr double firstLimbStep = 5;       // degrees from the limb to a parallel's first point
constexpr double parallelStep = 2;        // degrees
constexpr double meridianStep = 5;        // degrees
constexpr double limbStep = 2;            // degrees

void drawParallel(console::LineCanvas& canvas, DiskView& view, double latitudeDegrees) {
    const double p = latitudeDegrees * radiansPerDegree;
    const double l = limbCrossing(view, p);
    for (double lambda = l + firstLimbStep; lambda <= -l; lambda += parallelStep)
        stepTo(canvas, view, p, lambda * radiansPerDegree);
}

bool parallelFacesEarth(double latitudeDegrees, double earthDeclinationDegrees) {
    const double d = earthDeclinationDegrees;
    return d <= 0 ? latitudeDegrees <= d + 90 : latitudeDegrees >= d - 90;
}

void drawParallels(console::LineCanvas& canvas, DiskView& view, double interval, double earthDeclination) {
    forEachGridLine(-outermostParallel, interval, outermostParallel, [&](double phi) {
        if (parallelFacesEarth(phi, earthDeclination)) drawParallel(canvas, view, phi);
    });
}

void drawSystemIBoundaries(console::LineCanvas& canvas, DiskView& view, double earthDeclination) {
    for (double phi = -systemIBoundary; phi <= systemIBoundary; phi += 2 * systemIBoundary) {
        if (!parallelFacesEarth(phi, earthDeclination)) continue;
        canvas.setColor(systemIBoundaryColour);
        drawParallel(canvas, view, phi);
    }
}

// From the pole that faces the Earth across the disk, until the first point
// on the far side.
void drawMeridian(console::LineCanvas& canvas, DiskView& view, double longitudeDegrees, bool northFacesEarth) {
    const double q = longitudeDegrees * radiansPerDegree;
    const double step = (northFacesEarth ? -meridianStep : meridianStep) * radiansPerDegree;
    double p = (northFacesEarth ? 90 : -90) * radiansPerDegree;
    placePen(view, p, q);
    p += step;
    for (;;) {
        const bool visible = stepTo(canvas, view, p, q);
        p += step;
        if (!visible) break;
    }
}

void drawMeridians(console::LineCanvas& canvas, DiskView& view, double interval, double earthDeclination) {
    forEachGridLine(firstMeridian, interval, lastMeridian,
                    [&](double lambda) { drawMeridian(canvas, view, lambda, earthDeclination >= 0); });
}

void drawLimb(console::LineCanvas& canvas, DiskView& view) {
    view.penX = view.centreX + view.radius;
    view.penY = view.centreY;
    const double f = view.flatteningFactor;
    for (double a = 0; a <= 360; a += limbStep) {
        const double x = view.centreX + view.radius * cos(a * radiansPerDegree);
        const double y = view.centreY + view.radius * sin(a * radiansPerDegree);
        canvas.drawLine(view.penX, f * view.penY, x, f * y);
        view.penX = x;
        view.penY = y;
    }
}

}  // namespace

void requireDrawableGrid(double first, double interval, double last) {
    if (interval <= 0) return;  // no line at all
    // One more than the whole intervals from first to last, as repeated addition counts them.
    const double lines = (last - first) / interval + 1;
    if (first + interval == first || lines > maximumGridLines) throw console::ConsoleFailure("Illegal function call");
}

DiskView makeDiskView(double earthJupiterDistanceAu, double earthDeclinationDegrees, double flatteningFactor) {
    DiskView view;
    view.radius = radiusAtOneAu / earthJupiterDistanceAu;
    view.tilt = earthDeclinationDegrees * radiansPerDegree;
    view.cosTilt = cos(view.tilt);
    view.sinTilt = sin(view.tilt);
    view.flatteningFactor = flatteningFactor;
    return view;
}

ProjectedPoint projectPoint(const DiskView& view, double latitudeRadians, double longitudeRadians) {
    const double phi = latitudeRadians, lambda = longitudeRadians;
    const double x = view.centreX + view.radius * cos(phi) * sin(lambda);
    const double u = view.radius * sin(phi);               // towards the north pole
    const double w = view.radius * cos(phi) * cos(lambda);  // towards the Earth
    const double depth = w * view.cosTilt + u * view.sinTilt;
    const double y = view.centreY + u * view.cosTilt - w * view.sinTilt;
    return {x, y, depth};
}

void placePen(DiskView& view, double latitudeRadians, double longitudeRadians) {
    const ProjectedPoint point = projectPoint(view, latitudeRadians, longitudeRadians);
    view.penX = point.x;
    view.penY = point.y;
}

bool stepTo(console::LineCanvas& canvas, DiskView& view, double latitudeRadians, double longitudeRadians) {
    const ProjectedPoint point = projectPoint(view, latitudeRadians, longitudeRadians);
    const bool visible = point.depth >= 0;
    const double f = view.flatteningFactor;
    if (visible) canvas.drawLine(view.penX, f * view.penY, point.x, f * point.y);
    view.penX = point.x;
    view.penY = point.y;
    return visible;
}

double limbCrossing(DiskView& view, double latitudeRadians) {
    constexpr double nearlyPolarLimit = ephemeris::singlePrecision(0.001f);
    const double phi = latitudeRadians;
    const double c = (-view.sinTilt * sin(phi)) / (cos(phi) * view.cosTilt);  // -tan d tan phi
    double lr = 0;
    if (c > -1 && c < 1) lr = c * c <= nearlyPolarLimit ? -90 * radiansPerDegree : std::atan(std::sqrt(1 - c * c) / c);
    if (lr > 0)
        lr = -lr;
    else
        lr = -180 * radiansPerDegree - lr;
    view.penX = view.centreX + view.radius * cos(phi) * sin(lr);
    view.penY = view.centreY + view.radius * sin(phi) * view.cosTilt - view.radius * cos(phi) * cos(lr) * view.sinTilt;
    return lr / radiansPerDegree;
}

void drawDisk(console::Console& console, const settings::Settings& settings,
              const ephemeris::physical::EphemerisResult& result) {
    const double declination = result.earthDeclination;
    // Before anything is drawn, or left to be drawn later: a grid too fine
    // ends the drawing through the failure report.
    requireDrawableGrid(-outermostParallel, settings.latitudeGridInterval, outermostParallel);
    requireDrawableGrid(firstMeridian, settings.longitudeGridInterval, lastMeridian);
    const DiskView view = makeDiskView(result.earthJupiterDistance, declination, settings.flatteningFactor);
    const GlobeDrawing globe(view, settings.latitudeGridInterval, settings.longitudeGridInterval, declination);
    console.setColor(parallelColour, background);
    // A globe whose every coordinate is surely in range cannot fail, so its
    // lines are worked out only when a display shows the pixels. Any other
    // is drawn now, where the coordinate that leaves the range fails.
    if (globe.staysInCoordinateRange())
        console.drawLater(std::make_shared<const GlobeDrawing>(globe));
    else
        globe.drawOn(console);
    console.setColor(meridianColour, background);
}

GlobeDrawing::GlobeDrawing(const DiskView& view, double latitudeIntervalDegrees, double longitudeIntervalDegrees,
                           double earthDeclinationDegrees)
    : view_(view),
      latitudeIntervalDegrees_(latitudeIntervalDegrees),
      longitudeIntervalDegrees_(longitudeIntervalDegrees),
      earthDeclinationDegrees_(earthDeclinationDegrees) {}

void GlobeDrawing::drawOn(console::LineCanvas& canvas) const {
    DiskView view = view_;  // the pen moves as the lines are drawn
    canvas.setColor(parallelColour);
    drawParallels(canvas, view, latitudeIntervalDegrees_, earthDeclinationDegrees_);
    drawSystemIBoundaries(canvas, view, earthDeclinationDegrees_);
    canvas.setColor(meridianColour);
    drawMeridians(canvas, view, longitudeIntervalDegrees_, earthDeclinationDegrees_);
    drawLimb(canvas, view);
}

bool GlobeDrawing::staysInCoordinateRange() const {
    // Every point drawn lies on the sphere or its limb, so within R of the
    // centre in x and in unscaled y. A pixel's margin covers the rounding of
    // the projection and of the ends; the vertical extent is then scaled.
    const double reach = std::fabs(view_.radius) + 1;
    const double f = view_.flatteningFactor;
    const double xs[] = {view_.centreX - reach, view_.centreX + reach};
    const double ys[] = {f * (view_.centreY - reach), f * (view_.centreY + reach)};
    auto inRange = [](double v) {
        return std::isfinite(v) && v > console::smallestCoordinate + 1 && v < console::largestCoordinate - 1;
    };
    return inRange(xs[0]) && inRange(xs[1]) && inRange(ys[0]) && inRange(ys[1]);
}

}  // namespace jupiter::presentation
