// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/MoonViews.h"

namespace jupiter::tables {

// Jupiter's view is taken at the TT date, and viewMoons places the moons' fits against that view.
ephemeris::moons::PerMoon<ephemeris::moons::MoonView> MoonViews::at(double milliseconds) const {
    const double ttJulianDate = timekeeping::julianDayTT(dayCountsAt(milliseconds, ephemeris_));
    return ephemeris::moons::viewMoons(jupiter_.at(ttJulianDate), moons_);
}

}  // namespace jupiter::tables
