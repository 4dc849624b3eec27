// SPDX-License-Identifier: GPL-3.0-or-later
// Time zones: local dates and times read and written in a zone, across the
// changes of the clocks, by the rules each zone publishes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "timekeeping/zones/LocalDateTime.h"
#include "timekeeping/zones/Zone.h"
#include "timekeeping/zones/ZoneError.h"
#include "timekeeping/zones/ZonedText.h"

namespace jupiter::timekeeping::zones {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// A UTC instant from its reading on a UTC clock (the calendar itself is
// checked against fixed counts below).
std::int64_t utc(std::string_view text) { return wallClockMilliseconds(parseLocalDateTime(text)); }

// Gives the message of the ZoneError that the attempt throws. If nothing is thrown, the returned
// "(accepted)" matches none of the expected fragments, so the caller's check fails and shows why.
// An exception of another type passes through and fails the test.
std::string refusal(auto&& attempt) {
    try {
        attempt();
    } catch (const ZoneError& error) {
        return error.what();
    }
    return "(accepted)";
}

// These fixed counts anchor the utc() helper, on which the zone tests below rely for their
// instants. For example, noon on 2000-01-01 is 10957 days of 86,400,000 ms plus 43,200,000 ms,
// which makes 946,728,000,000.
TEST(LocalDateTime, CountsMillisecondsOnTheProlepticGregorianCalendar) {
    struct Case {
        const char* text;
        std::int64_t milliseconds;
    };
    const Case cases[] = {
        {"1970-01-01T00:00", 0},
        {"2000-01-01T12:00:00", 946728000000},
        {"2026-12-26T01:42:07.250", 1798249327250},
        {"1969-12-31T23:59:59.999", -1},
        {"0000-01-01T00:00", -62167219200000},
        {"9999-12-31T23:59:59.999", 253402300799999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utc(c.text), c.milliseconds) << c.text;
        std::string back;
        appendLocalDateTime(back, localDateTimeFromWallClock(c.milliseconds));
        // The values are compared rather than the texts, because the writer adds seconds that the
        // input may lack: 1970-01-01T00:00 comes back as 1970-01-01T00:00:00.
        EXPECT_EQ(parseLocalDateTime(back), parseLocalDateTime(c.text)) << back;
    }
}

// A space or a small t may stand for the T, and a comma for the decimal point; the writer brings
// them to one form. The digits of a fraction count from the left, so .04 is 40 ms and is written
// .040, and ,5 is 500 ms.
TEST(LocalDateTime, ReadsTheFormsOfIso8601WithoutAZone) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"2026-12-23T21:30", "2026-12-23T21:30:00"},
        {"2026-12-23 21:30:15", "2026-12-23T21:30:15"},
        {"2026-12-23t21:30:15,5", "2026-12-23T21:30:15.500"},
        {"2026-12-23T21:30:15.04", "2026-12-23T21:30:15.040"},
        {"2024-02-29T23:59:59.999", "2024-02-29T23:59:59.999"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, since appendLocalDateTime adds to what the string already
        // holds.
        std::string written;
        appendLocalDateTime(written, parseLocalDateTime(c.text));
        EXPECT_EQ(written, c.written) << c.text;
    }
}

// A local time carries no zone of its own, so a trailing Z or offset is refused as a wrong form. A
// field out of range, a date alone, a 60th second and a fourth decimal each get a reason of their
// own, which tells the user what to change.
TEST(LocalDateTime, RefusesWhatIsNoLocalTime) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"2026-12-23", "a date alone"},
        {"2026-02-29T12:00", "no such date"},
        {"2026-13-01T12:00", "no such date"},
        {"2026-12-23T24:00", "no such time of day"},
        {"2026-12-31T23:59:60", "leap seconds"},
        {"2026-12-23T21:30:15.1234", "at most milliseconds"},
        {"2026-12-23T21:30:15.", "expected a local date and time"},
        {"2026-12-23T21:30Z", "expected a local date and time"},
        {"2026-12-23T21:30+01:00", "expected a local date and time"},
        {"2026-12-23T21", "expected a local date and time"},
        {"26-12-23T21:30", "expected a local date and time"},
        {"", "expected a local date and time"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(refusal([&] { parseLocalDateTime(c.text); }), HasSubstr(c.reason)) << c.text;
}

// Each zone's clock at instants around its changes: the European Union's at
// 01:00 UTC on the last Sundays of March and October; Newfoundland's at
// 02:00 local time on the second Sunday of March and the first of November
// (half hours); the Chatham Islands' at 02:45 standard time on the last
// Sunday of September and 03:45 daylight time on the first of April
// (three quarters); India's none.
TEST(ZonedText, WritesInstantsOnTheZonesClockWithItsOffset) {
    struct Case {
        const char* zone;
        const char* utcReading;
        const char* written;
    };
    // Most changes are tested by a pair of instants one second apart. Berlin at 00:59:59 UTC shows
    // 01:59:59+01:00, and one second later 03:00:00+02:00. In autumn the clock runs back instead:
    // 04:29:59 UTC is 01:59:59-02:30 in St John's, and 04:30:00 UTC is 01:00:00-03:30.
    const Case cases[] = {
        {"Europe/Berlin", "2026-03-29T00:59:59", "2026-03-29T01:59:59+01:00"},
        {"Europe/Berlin", "2026-03-29T01:00:00", "2026-03-29T03:00:00+02:00"},
        {"Europe/Berlin", "2026-10-25T00:59:59.500", "2026-10-25T02:59:59.500+02:00"},
        {"Europe/Berlin", "2026-10-25T01:00:00", "2026-10-25T02:00:00+01:00"},
        {"Europe/Berlin", "2026-12-26T01:42:07", "2026-12-26T02:42:07+01:00"},
        {"Asia/Kolkata", "2026-12-26T01:42:07", "2026-12-26T07:12:07+05:30"},
        {"Asia/Kolkata", "2026-06-21T20:00:00", "2026-06-22T01:30:00+05:30"},
        {"America/St_Johns", "2026-03-08T05:29:59", "2026-03-08T01:59:59-03:30"},
        {"America/St_Johns", "2026-03-08T05:30:00", "2026-03-08T03:00:00-02:30"},
        {"America/St_Johns", "2026-11-01T04:29:59", "2026-11-01T01:59:59-02:30"},
        {"America/St_Johns", "2026-11-01T04:30:00", "2026-11-01T01:00:00-03:30"},
        {"Pacific/Chatham", "2026-04-04T13:59:59", "2026-04-05T03:44:59+13:45"},
        {"Pacific/Chatham", "2026-04-04T14:00:00", "2026-04-05T02:45:00+12:45"},
        {"Pacific/Chatham", "2026-09-26T13:59:59", "2026-09-27T02:44:59+12:45"},
        {"Pacific/Chatham", "2026-09-26T14:00:00", "2026-09-27T03:45:00+13:45"},
        {"UTC", "2026-12-26T01:42:07.250", "2026-12-26T01:42:07.250+00:00"},
        // After 2037, where Debian's zone files stop listing the changes, the
        // rules at the ends of the files go on.
        {"Europe/Berlin", "2040-03-25T00:59:59", "2040-03-25T01:59:59+01:00"},
        {"Europe/Berlin", "2040-03-25T01:00:00", "2040-03-25T03:00:00+02:00"},
        {"Europe/Berlin", "9999-07-01T12:00:00", "9999-07-01T14:00:00+02:00"},
        {"America/St_Johns", "2040-07-01T12:00:00", "2040-07-01T09:30:00-02:30"},
        {"Pacific/Chatham", "2045-07-01T00:00:00", "2045-07-01T12:45:00+12:45"},
        {"Pacific/Chatham", "2045-12-01T00:00:00", "2045-12-01T13:45:00+13:45"},
        // Local mean time, before the zones of 1893 and 1906.
        {"Europe/Berlin", "1890-01-01T00:00:00", "1890-01-01T00:53:28+00:53:28"},
        {"Asia/Kolkata", "1900-01-01T00:00:00", "1900-01-01T05:21:10+05:21:10"},
        // The year at the ends of the range, as an offset carries it over.
        {"Asia/Kolkata", "9999-12-31T23:00:00", "+10000-01-01T04:30:00+05:30"},
    };
    for (const Case& c : cases) {
        const Zone zone = findZone(c.zone, std::nullopt);
        // The offset is written to the minute unless it has seconds, as local mean time does with
        // +00:53:28. The writer does not refuse a local year past 9999: 23:00 UTC on its last day
        // plus 05:30 is 04:30 in the year 10000, written with a plus sign and five digits.
        EXPECT_EQ(formatZonedInstant(utc(c.utcReading), zone), c.written) << c.zone << " " << c.utcReading;
    }
}

// The reverse of the test above, with local times that name exactly one instant. Several lie right
// at the edge of a change: in Berlin 01:59:59 is the last second before the skipped hour and 03:00
// the first time after it; in October 01:59:59.999 still has +02:00, and 03:00 already has +01:00.
TEST(ZonedText, ReadsLocalTimesInTheZone) {
    struct Case {
        const char* zone;
        const char* local;
        const char* utcReading;
    };
    const Case cases[] = {
        {"Europe/Berlin", "2026-03-29T01:59:59", "2026-03-29T00:59:59"},
        {"Europe/Berlin", "2026-03-29T03:00", "2026-03-29T01:00:00"},
        {"Europe/Berlin", "2026-10-25T01:59:59.999", "2026-10-24T23:59:59.999"},
        {"Europe/Berlin", "2026-10-25T03:00", "2026-10-25T02:00:00"},
        {"Europe/Berlin", "2026-12-26T02:42:07", "2026-12-26T01:42:07"},
        {"Asia/Kolkata", "2026-06-22 01:30", "2026-06-21T20:00:00"},
        {"America/St_Johns", "2026-07-15T09:30", "2026-07-15T12:00:00"},
        {"America/St_Johns", "2026-01-15T08:30", "2026-01-15T12:00:00"},
        {"Pacific/Chatham", "2026-12-26T15:27:07", "2026-12-26T01:42:07"},
        {"Pacific/Chatham", "2026-07-01T12:45", "2026-07-01T00:00:00"},
        {"Europe/Berlin", "2040-07-01T14:00", "2040-07-01T12:00:00"},
        {"Europe/Berlin", "2040-12-01T13:00", "2040-12-01T12:00:00"},
        {"UTC", "2026-12-26T01:42:07.250", "2026-12-26T01:42:07.250"},
    };
    for (const Case& c : cases) {
        const Zone zone = findZone(c.zone, std::nullopt);
        EXPECT_EQ(readLocalTimeIn(c.local, zone), utc(c.utcReading)) << c.zone << " " << c.local;
    }
}

// A time the clocks skip names the change on both offsets; one they show
// twice names both instants.
TEST(ZonedText, RefusesTheTimesTheClocksSkipOrShowTwice) {
    // Both fragments end in a space because the zone's name is joined on below, as in "does not
    // exist in Europe/Berlin".
    constexpr const char* skipped = "does not exist in ";
    constexpr const char* doubled = "occurs twice in ";
    struct Case {
        const char* zone;
        const char* local;
        const char* why;
        const char* one;
        const char* other;
    };
    // A skipped span includes its start but not its end: 02:00 and 02:59:59.999 are refused in
    // Berlin, while 03:00 is read in the test above. For a skipped time the two texts are one
    // instant on both offsets, 02:00+01:00 = 03:00+02:00 = 01:00 UTC. For a doubled time they are
    // two instants, here 00:00 and 01:00 UTC.
    const Case cases[] = {
        {"Europe/Berlin", "2026-03-29T02:00", skipped, "at 2026-03-29T02:00:00+01:00", "to 2026-03-29T03:00:00+02:00"},
        {"Europe/Berlin", "2026-03-29T02:59:59.999", skipped, "2026-03-29T02:00:00+01:00", "2026-03-29T03:00:00+02:00"},
        {"America/St_Johns", "2026-03-08T02:30", skipped, "2026-03-08T02:00:00-03:30", "2026-03-08T03:00:00-02:30"},
        {"Pacific/Chatham", "2026-09-27T03:00", skipped, "2026-09-27T02:45:00+12:45", "2026-09-27T03:45:00+13:45"},
        {"Europe/Berlin", "2040-03-25T02:30", skipped, "at 2040-03-25T02:00:00+01:00", "to 2040-03-25T03:00:00+02:00"},
        {"Europe/Berlin", "2026-10-25T02:00", doubled, "as 2026-10-25T02:00:00+02:00", "as 2026-10-25T02:00:00+01:00"},
        {"Europe/Berlin", "2026-10-25T02:59:59.999", doubled, "2026-10-25T02:59:59.999+02:00",
         "2026-10-25T02:59:59.999+01:00"},
        {"America/St_Johns", "2026-11-01T01:30", doubled, "2026-11-01T01:30:00-02:30", "2026-11-01T01:30:00-03:30"},
        {"Pacific/Chatham", "2026-04-05T03:00", doubled, "2026-04-05T03:00:00+13:45", "2026-04-05T03:00:00+12:45"},
        {"Europe/Berlin", "2040-10-28T02:30", doubled, "2040-10-28T02:30:00+02:00", "2040-10-28T02:30:00+01:00"},
    };
    for (const Case& c : cases) {
        const Zone zone = findZone(c.zone, std::nullopt);
        // The three fragments must stand in one message, so a refusal that gives the right reason
        // but leaves out one of the offsets fails.
        EXPECT_THAT(refusal([&] { readLocalTimeIn(c.local, zone); }),
                    AllOf(HasSubstr(std::string(c.why) + c.zone), HasSubstr(c.one), HasSubstr(c.other)))
            << c.local;
    }
}

TEST(ZonedText, RefusesAnInstantOutsideTheYearsOfTheProgram) {
    const Zone berlin = findZone("Europe/Berlin", std::nullopt);
    // Berlin has local mean time in the year 0, 53 min 28 s ahead of UTC. 00:30 there is 23:36:32
    // UTC on the day before the range begins, and 00:53:28 is the first local time inside it.
    EXPECT_THAT(refusal([&] { readLocalTimeIn("0000-01-01T00:30", berlin); }), HasSubstr("0000 to 9999"));
    EXPECT_EQ(readLocalTimeIn("0000-01-01T00:53:28", berlin), utc("0000-01-01T00:00"));
    const Zone newYork = findZone("America/New_York", std::nullopt);
    // New York is five hours behind UTC in December, so 23:00 on the last day of 9999 is 04:00 UTC
    // in the year 10000.
    EXPECT_THAT(refusal([&] { readLocalTimeIn("9999-12-31T23:00", newYork); }), HasSubstr("0000 to 9999"));
}

TEST(Zone, IsFoundByNameOrFromTheEnvironment) {
    struct Case {
        const char* name;
        // Passed to findZone as the value of TZ. It counts only when the name is "local": the row
        // with Europe/Berlin and a TZ of Asia/Kolkata still finds Berlin.
        std::optional<std::string_view> tz;
        const char* found;
        int offsetInDecember2026;
    };
    // A TZ value may start with a colon or with the path of the zone files; both are stripped from
    // the name found. A link keeps the name it was asked by, so Asia/Calcutta is not renamed to
    // Asia/Kolkata.
    const Case cases[] = {
        {"UTC", std::nullopt, "UTC", 0},
        {"Europe/Berlin", "Asia/Kolkata", "Europe/Berlin", 3600},
        {"Asia/Calcutta", std::nullopt, "Asia/Calcutta", 19800},  // a link of the database
        {"local", "Asia/Kolkata", "Asia/Kolkata", 19800},
        {"local", ":Pacific/Chatham", "Pacific/Chatham", 49500},
        {"local", "/usr/share/zoneinfo/America/St_Johns", "America/St_Johns", -12600},
        {"local", ":UTC", "UTC", 0},
    };
    for (const Case& c : cases) {
        const Zone zone = findZone(c.name, c.tz);
        EXPECT_EQ(zone.name(), c.found) << c.name;
        // The instant is fixed because some offsets depend on the season: in December Chatham has
        // daylight time, 13:45 h = 49500 s, and St John's standard time, -3:30 h = -12600 s.
        EXPECT_EQ(zone.offsetSecondsAt(utc("2026-12-26T01:42:07")), c.offsetInDecember2026) << c.name;
    }
}

// Greenland's rule after 2037 changes the clocks at -1:00 on the last Sunday
// of March, a form the date library's POSIX reader refuses: the zone answers
// rightly or not at all, never with the standard time of the date library.
TEST(Zone, NeverFallsBackToStandardTimePastTheListedChanges) {
    const Zone nuuk = findZone("America/Nuuk", std::nullopt);
    // July is daylight time in Nuuk, one hour behind UTC; standard time there would be -7200.
    EXPECT_EQ(nuuk.offsetSecondsAt(utc("2026-07-01T12:00")), -3600);
    try {
        // Two outcomes pass: the daylight offset, or a ZoneError that names the zone and the year
        // 2037. An answer of -7200 would be the silent fallback and fails.
        EXPECT_EQ(nuuk.offsetSecondsAt(utc("2040-07-01T12:00")), -3600);
    } catch (const ZoneError& error) {
        EXPECT_THAT(error.what(), HasSubstr("America/Nuuk after 2037"));
    }
}

TEST(Zone, RefusesANameTheDatabaseDoesNotKnow) {
    EXPECT_THAT(refusal([] { findZone("Europe/Berln", std::nullopt); }),
                AllOf(HasSubstr("unknown time zone 'Europe/Berln'"), HasSubstr("Europe/Berlin, UTC, or local")));
    // A name that differs only in case is still refused, but the message offers the database's own
    // spelling.
    EXPECT_THAT(refusal([] { findZone("europe/berlin", std::nullopt); }), HasSubstr("did you mean Europe/Berlin?"));
    EXPECT_THAT(refusal([] { findZone("utc", std::nullopt); }), HasSubstr("did you mean UTC?"));
    EXPECT_THAT(refusal([] { findZone("", std::nullopt); }), HasSubstr("unknown time zone ''"));
    // This TZ value is a rule for changing the clocks, not the name of a zone. The message quotes
    // the variable and its value, since the user typed only "local" and has to look for the cause
    // there.
    EXPECT_THAT(refusal([] { findZone("local", "CET-1CEST,M3.5.0,M10.5.0/3"); }),
                HasSubstr("the TZ environment variable, 'CET-1CEST,M3.5.0,M10.5.0/3', names no zone"));
}

}  // namespace
}  // namespace jupiter::timekeeping::zones
