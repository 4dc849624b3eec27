// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/Frame.h"

namespace jupiter::ephemeris {

// Maps each frame to a fixed text name; a value outside the enumerators falls through to
// "unknown".
std::string_view frameName(Frame frame) {
    switch (frame) {
        case Frame::meanEquatorOfDate: return "mean-equator-of-date";
        case Frame::j2000: return "j2000";
    }
    return "unknown";
}

}  // namespace jupiter::ephemeris
