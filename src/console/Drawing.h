// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line drawing and the canvas it is drawn on. The console is one canvas:
// its lines go to the screen model at once, and a coordinate out of range
// fails there. A drawing handed to the screen model with `drawLater` is
// drawn only when the screen's pixels are first read, on a canvas that
// paints straight into them; the piped display, which reads only text, thus
// never pays for the drawing's geometry.
#include <memory>

namespace jupiter::console {

class LineCanvas {
public:
    virtual ~LineCanvas() = default;
    // The palette number of the lines that follow.
    virtual void setColor(int foreground) = 0;
    // Both ends rounded to the nearest pixel and drawn; clipped to the screen.
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
};

class Drawing {
public:
    virtual ~Drawing() = default;
    // Draws the whole drawing; called once for each time its pixels are painted.
    virtual void drawOn(LineCanvas& canvas) const = 0;
};

using SharedDrawing = std::shared_ptr<const Drawing>;

}  // namespace jupiter::console
