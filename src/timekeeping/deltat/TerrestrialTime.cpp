// SPDX-License-Identifier: GPL-3.0-or-later
#include "timekeeping/deltat/TerrestrialTime.h"

#include <erfa.h>
#include <erfam.h>

#include "timekeeping/CivilTime.h"
#include "timekeeping/TimeUnits.h"
#include "timekeeping/deltat/EspenakMeeus.h"

namespace jupiter::timekeeping::deltat {
namespace {

// TT - TAI, seconds: ERFA's constant.
constexpr double terrestrialMinusAtomicSeconds = ERFA_TTMTAI;

// The first year for which ERFA no longer vouches for its leap-second table
// (five years after the library's release). A constant of the library,
// found once.
int firstUnvouchedYear() {
    static const int year = [] {
        int candidate = firstLeapSecondYear;
        double atomicMinusUtcSeconds = 0;
        while (eraDat(candidate, 1, 1, 0, &atomicMinusUtcSeconds) == 0) ++candidate;
        return candidate;
    }();
    return year;
}

// Beyond the table the model's polynomial is shifted to meet the table's last
// value, so that TT - UT runs on without a jump (the 2005-2050 polynomial lies
// about 6.5 s above the measured value in 2026).
double modelJoinedToTheTableSeconds(DayAndTime universalTime) {
    static const double shiftSeconds = [] {
        const int year = firstUnvouchedYear();
        double atomicMinusUtcSeconds = 0;
        eraDat(year - 1, 12, 31, 0, &atomicMinusUtcSeconds);
        return terrestrialMinusAtomicSeconds + atomicMinusUtcSeconds - espenakMeeusDeltaTSeconds(year);
    }();
    return espenakMeeusDeltaTSeconds(decimalYear(universalTime)) + shiftSeconds;
}

}  // namespace

TerrestrialMinusUniversal terrestrialMinusUniversal(DayAndTime universalTime) {
    const CivilDate date = civilDateFromUnixDays(universalTime.daysFromUnixEpoch);
    if (date.year < firstLeapSecondYear)
        return {espenakMeeusDeltaTSeconds(decimalYear(universalTime)), DeltaTSource::espenakMeeus2006};
    if (date.year >= firstUnvouchedYear())
        return {modelJoinedToTheTableSeconds(universalTime), DeltaTSource::espenakMeeus2006};
    double atomicMinusUtcSeconds = 0;
    eraDat(date.year, date.month, date.day, universalTime.secondsOfDay / secondsPerDay, &atomicMinusUtcSeconds);
    return {terrestrialMinusAtomicSeconds + atomicMinusUtcSeconds, DeltaTSource::leapSeconds};
}

TerrestrialMinusUniversal TerrestrialTimeByDay::at(DayAndTime universalTime) {
    if (kept_ && universalTime.daysFromUnixEpoch == day_) return value_;
    const TerrestrialMinusUniversal value = terrestrialMinusUniversal(universalTime);
    kept_ = value.source == DeltaTSource::leapSeconds;
    day_ = universalTime.daysFromUnixEpoch;
    value_ = value;
    return value;
}

TerrestrialMinusUniversal terrestrialMinusUniversal(UtcInstant instant) {
    return terrestrialMinusUniversal(splitIntoDayAndTime(instant));
}

const char* deltaTSourceName(DeltaTSource source) {
    switch (source) {
        case DeltaTSource::leapSeconds: return "leap-seconds";
        case DeltaTSource::espenakMeeus2006: return "espenak-meeus-2006";
        case DeltaTSource::given: return "given";
    }
    return "unknown";
}

}  // namespace jupiter::timekeeping::deltat
