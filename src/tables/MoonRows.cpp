// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/MoonRows.h"

#include <string>

#include "ephemeris/moons/JupiterViewing.h"
#include "timekeeping/TimeUnits.h"
#include "tables/UsageError.h"

namespace jupiter::tables {
namespace {

using ephemeris::moons::index;
using ephemeris::moons::Moon;

// The moons are asked for a light time (under an hour) before each instant,
// and fitted over whole days around it.
constexpr double marginDays = 1;

// TT - UT depends on the day, so the instant is split first and that same split feeds the day
// counts. A value given in the request goes into the lookup, so the range asked of the moons'
// source follows the run's own TT - UT.
double julianDayTTOf(UtcInstant instant, const TablesRequest& request) {
    const timekeeping::DayAndTime universalTime = timekeeping::splitIntoDayAndTime(instant);
    const double deltaT =
        terrestrialMinusUniversal(universalTime, request.givenTerrestrialMinusUniversalSeconds).seconds;
    return timekeeping::julianDayTT(timekeeping::dayCountsAt(universalTime, deltaT));
}

RadioSources radioSourcesOf(const TablesRequest& request) {
    if (!request.radioSourcesFile) return RadioSources::read(installedRadioSources());
    try {
        return RadioSources::read(*request.radioSourcesFile);
    } catch (const RadioSourcesError& error) {
        throw UsageError(std::string("--radio-sources: ") + error.what());
    }
}

}  // namespace

MoonsOfTheRun::MoonsOfTheRun(const TablesRequest& request, const EphemerisSources& sources, UtcInstant first,
                             UtcInstant last, std::ostream& warnings)
    : parts_(request.rowParts) {
    // The events and the chart need the source whatever the columns, as they search the moons'
    // places. Otherwise source_ stays null. The extra day on each side keeps the light-time step
    // back and the whole-day fits inside the range asked for.
    if (parts_.moons || request.mode == Mode::events || request.mode == Mode::chart)
        source_ =
            &sources.moonsOver(julianDayTTOf(first, request) - marginDays, julianDayTTOf(last, request) + marginDays,
                               warnings);
    // A run without a radio source column never opens the file, so a bad one cannot stop it.
    if (parts_.radioSource) radioSources_ = radioSourcesOf(request);
    const auto nodeSpacing =
        static_cast<std::int64_t>(timekeeping::millisecondsPerDay / ephemeris::moons::FittedMoons::nodesPerDay);
    // The test is strict: with 4 nodes a day, say, the spacing is 21,600,000 ms, and a six-hour
    // step still asks the source itself. source_ is set here, since parts_.moons was enough to
    // choose it above.
    if (parts_.moons && request.mode == Mode::table && request.stepMilliseconds < nodeSpacing) {
        fitted_.emplace(*source_);
        jupiterViews_.emplace(sources.positions());
    }
}

// The row's quantities must be filled before this call, because the radio region reads the System
// III meridian from them. Where either part is asked for, ephemeris.moons must not be null.
void addMoonParts(EphemerisRow& row, const timekeeping::DayCounts& instant, const Ephemeris& ephemeris) {
    if (!ephemeris.parts.moons && !ephemeris.parts.radioSource) return;
    const ephemeris::moons::JupiterView jupiter = ephemeris.jupiterViews
                                                      ? ephemeris.jupiterViews->at(timekeeping::julianDayTT(instant))
                                                      : ephemeris::moons::jupiterViewAt(ephemeris.positions, instant);
    row.moons = ephemeris::moons::viewMoons(jupiter, *ephemeris.moons);
    row.moonSource = ephemeris.moons->name();
    // This comes after the moons are placed, as the region needs Io's phase from row.moons.
    if (ephemeris.parts.radioSource) {
        row.radioSource = ephemeris.radioSources->regionAt(row.quantities.centralMeridian(MeridianSystem::III),
                                                           row.moons[index(Moon::io)].phaseDegrees);
    }
}

}  // namespace jupiter::tables
