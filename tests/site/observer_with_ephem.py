#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""jupiter-tables at the observer's site against PyEphem, through the built
program.

1. The sky columns at 50 instants 1995-2035 and 5 sites (north and south,
   east and west, 69.65 N, one at 3000 m), with each ephemeris: alt and az
   against PyEphem's alt and az with its pressure and temperature set to the
   standard atmosphere the program takes for the site's height, where
   PyEphem's altitude is above 10 degrees (the azimuth as an angle on the sky,
   times the cosine of the altitude), within 0.02 degrees with JPL's positions
   and 0.14 with the short series, whose own error reaches 0.12; sun_alt
   against PyEphem's Sun with the refraction off; ra, dec against PyEphem's
   apparent place of date (g_ra, g_dec); elongation against the angle between
   the two apparent places, signed as PyEphem's elong.
2. The nights: the Sun's setting and rising (its centre at -0:50), Jupiter's
   rising and setting (-0:34) and meridian passage, against PyEphem's
   next_setting, next_rising and next_transit with the refraction off, within
   30 s, at 60 and 70 degrees north and at the sites above; an event the one
   finds in the night the other must find too.
3. The Berlin example of the README: of the Great Red Spot's transits that
   the listing gives for 24 to 27 December 2026, --visible keeps exactly those
   at which PyEphem puts Jupiter 10 degrees or more up with the Sun's centre
   more than 6 degrees down.

Usage: observer_with_ephem.py PATH-TO-JUPITER-TABLES
"""
import json
import math
import os
import subprocess
import sys

import ephem

from sites import SITES, wrapped

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, finish  # noqa: E402

NIGHT_SITES = dict(SITES, Helsinki=(60.17, 24.94, 20))
# 50 instants, 292.2 days apart: every season, every hour, a whole turn of Jupiter's orbit and more.
FIRST, STEP, INSTANTS = "1995-01-01T03:00Z", "292.2d", 50
LOWEST_COMPARED_ALTITUDE = 10.0
TOLERANCE = {"jpl": {"alt": 0.02, "az": 0.02, "sun_alt": 0.02, "ra": 0.005, "dec": 0.005, "elongation": 0.005},
             "short": {"alt": 0.14, "az": 0.14, "sun_alt": 0.02, "ra": 0.14, "dec": 0.14, "elongation": 0.14}}
NIGHTS = ["2019-06-20", "2019-11-24", "2020-01-16", "2020-12-20", "2022-03-20", "2023-12-21", "2024-05-25",
          "2025-09-22", "2026-07-22", "2026-12-24"]
EVENT_TOLERANCE_SECONDS = 30

def tables(program, *arguments):
    result = subprocess.run([program, *arguments, "--json"], capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise SystemExit(f"jupiter-tables {' '.join(arguments)}: status {result.returncode}: {result.stderr}")
    return json.loads(result.stdout)


def site_argument(site):
    return "%r,%r,%r" % site


def dublin(iso):
    """A PyEphem date from the program's ISO 8601 time with Z or an offset."""
    text = iso.replace("T", " ")
    offset_minutes = 0
    if text.endswith("Z"):
        text = text[:-1]
    elif text[-6] in "+-":
        sign = 1 if text[-6] == "+" else -1
        offset_minutes = sign * (int(text[-5:-3]) * 60 + int(text[-2:]))
        text = text[:-6]
    return ephem.Date(ephem.Date(text.replace("-", "/")) - offset_minutes / 1440.0)


def standard_atmosphere(height):
    """Pressure (hPa) and temperature (C) of the International Standard Atmosphere, ISO 2533."""
    geopotential = 6356766.0 * height / (6356766.0 + height)
    temperature = 288.15 - 0.0065 * geopotential
    return 1013.25 * (temperature / 288.15) ** 5.25588, temperature - 273.15


def observer(site, date, pressure=0.0, temperature=15.0):
    o = ephem.Observer()
    o.lat, o.lon = str(site[0]), str(site[1])
    o.elevation = site[2]
    o.date = date
    o.pressure, o.temp = pressure, temperature
    return o


def sky_columns(program):
    worst = {}
    for source in ("jpl", "short"):
        compared = 0
        worst[source] = {key: 0.0 for key in TOLERANCE[source]}
        for name, site in SITES.items():
            last = "2035-01-01T00:00Z"
            rows = tables(program, "--ephemeris", source, "--site", site_argument(site), "--from", FIRST, "--to", last,
                          "--step", STEP, "--columns", "utc,alt,az,sun_alt,ra,dec,elongation")
            check(len(rows) == INSTANTS, f"{name}: {len(rows)} instants, not {INSTANTS}")
            pressure, temperature = standard_atmosphere(site[2])
            for row in rows:
                date = dublin(row["utc"])
                seen = ephem.Jupiter(observer(site, date, pressure, temperature))
                geometric = observer(site, date)
                jupiter, sun = ephem.Jupiter(geometric), ephem.Sun(geometric)
                separation = math.degrees(ephem.separation((jupiter.g_ra, jupiter.g_dec), (sun.g_ra, sun.g_dec)))
                differences = {
                    "sun_alt": row["sun_alt"] - math.degrees(sun.alt),
                    "ra": wrapped(15 * row["ra"] - math.degrees(jupiter.g_ra)) * math.cos(math.radians(row["dec"])),
                    "dec": row["dec"] - math.degrees(jupiter.g_dec),
                    "elongation": row["elongation"] - math.copysign(separation, jupiter.elong),
                }
                truth = math.degrees(seen.alt)
                if truth > LOWEST_COMPARED_ALTITUDE:
                    compared += 1
                    differences["alt"] = row["alt"] - truth
                    differences["az"] = wrapped(row["az"] - math.degrees(seen.az)) * math.cos(math.radians(truth))
                for key, difference in differences.items():
                    worst[source][key] = max(worst[source][key], abs(difference))
                    check(abs(difference) <= TOLERANCE[source][key],
                          f"{source} {name} {row['utc']} (alt {truth:.1f}): {key} differs by {difference:.4f} degrees")
        check(compared >= INSTANTS, f"{source}: only {compared} instants with Jupiter above 10 degrees")
        print(f"sky columns, {source} positions, {len(SITES)} sites x {INSTANTS} instants, "
              f"{compared} with Jupiter above {LOWEST_COMPARED_ALTITUDE:g} degrees; largest differences:")
        for key, value in worst[source].items():
            print(f"  {key:<10} {value:.5f} degrees (tolerance {TOLERANCE[source][key]:g})")


def pyephem_events(site, start, end):
    """PyEphem's events of the night from start to end (PyEphem dates), or None where there is none."""
    def within(search):
        try:
            date = search()
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return None
        return date if start <= date < end else None

    o = observer(site, start)
    o.horizon = "-0:50"
    sun = ephem.Sun()
    events = {"sunset": within(lambda: o.next_setting(sun, use_center=True)),
              "sunrise": within(lambda: o.next_rising(sun, use_center=True))}
    o.horizon = "-0:34"
    jupiter = ephem.Jupiter()
    events["rise"] = within(lambda: o.next_rising(jupiter, use_center=True))
    events["set"] = within(lambda: o.next_setting(jupiter, use_center=True))
    events["transit"] = within(lambda: o.next_transit(jupiter))
    return events


def nights(program):
    compared, worst = 0, 0.0
    for name, site in NIGHT_SITES.items():
        for night in NIGHTS:
            row = tables(program, "--nights", "--site", site_argument(site), "--from", night, "--to", night)[0]
            # The night runs from the noon of local mean time.
            start = ephem.Date(ephem.Date(night.replace("-", "/") + " 12:00") - site[1] / 360.0)
            theirs = pyephem_events(site, start, ephem.Date(start + 1))
            for event, date in theirs.items():
                ours = row[event]
                near_an_end = date is not None and min(date - start, start + 1 - date) * 86400 < 60
                if (ours is None) != (date is None):
                    check(near_an_end, f"{name} night of {night}: {event} {ours} here, {date} in PyEphem")
                    continue
                if ours is None:
                    continue
                seconds = (dublin(ours) - date) * 86400
                compared += 1
                worst = max(worst, abs(seconds))
                check(abs(seconds) <= EVENT_TOLERANCE_SECONDS,
                      f"{name} night of {night}: {event} at {ours}, PyEphem {date}: {seconds:+.1f} s")
    print(f"nights: {compared} events at {len(NIGHT_SITES)} sites on {len(NIGHTS)} nights, within {worst:.1f} s of "
          f"PyEphem (tolerance {EVENT_TOLERANCE_SECONDS} s)")
    check(compared > 150, f"only {compared} events compared")


def berlin_example(program):
    transit = ["--transit", "60", "--system", "II", "--drift", "1.5", "--epoch", "2026-12-01T00:00Z",
               "--from", "2026-12-24T00:00", "--to", "2026-12-27T00:00", "--zone", "Europe/Berlin",
               "--site", site_argument(SITES["Berlin"]), "--columns", "utc"]
    listed = [row["utc"] for row in tables(program, *transit)]
    visible = [row["utc"] for row in tables(program, *transit, "--visible")]
    pressure, temperature = standard_atmosphere(SITES["Berlin"][2])
    usable = []
    for time in listed:
        date = dublin(time)
        jupiter = math.degrees(ephem.Jupiter(observer(SITES["Berlin"], date, pressure, temperature)).alt)
        sun = math.degrees(ephem.Sun(observer(SITES["Berlin"], date)).alt)
        check(abs(jupiter - 10) > 0.05 and abs(sun + 6) > 0.05, f"{time}: too close to a limit to decide")
        if jupiter >= 10 and sun < -6:
            usable.append(time)
    print(f"the Berlin example: {len(listed)} transits listed, {len(visible)} with --visible: {', '.join(visible)}")
    check(visible == usable, f"--visible kept {visible}, PyEphem finds {usable} usable")
    check(0 < len(visible) < len(listed), "the example keeps all or none")


def main():
    program = sys.argv[1]
    sky_columns(program)
    nights(program)
    berlin_example(program)
    return finish()


if __name__ == "__main__":
    sys.exit(main())
