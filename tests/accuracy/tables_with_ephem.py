#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares jupiter-tables with the short series (--ephemeris short) against an
independent ephemeris.

For the same 300 instants 1900-2100 as the report's comparison, checks the
System I, II and III central meridians, the meridians corrected for phase and
the planetocentric declination of the Sun against values formed from PyEphem:
the IAU rotation of each System on PyEphem's light-time-corrected direction
and the IAU pole (compare_with_ephem.truth), the correction for phase of
Meeus's chapter 43 from PyEphem's distances, and the Sun's declination from
PyEphem's heliocentric position. TT - UT is PyEphem's own, passed with
--delta-t, so that only the ephemeris differs.

Usage: tables_with_ephem.py PATH-TO-JUPITER-TABLES
"""
import json
import math
import os
import random
import subprocess
import sys

import ephem

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_with_ephem import CYCLES_PER_GROUP, GROUPS, angle_difference, group_instants, truth  # noqa: E402

J2000_OBLIQUITY = math.radians(23.4392911)
TOLERANCE = {"cm1": 0.3, "cm2": 0.3, "cm3": 0.3, "cm1_lit": 0.3, "cm2_lit": 0.3, "cm3_lit": 0.3, "ds": 0.05}


def phase_correction(date):
    """Meeus ch. 43 step 14 from PyEphem's Sun, Earth and Jupiter."""
    jupiter, sun = ephem.Jupiter(date), ephem.Sun(date)
    r, delta, big_r = jupiter.sun_distance, jupiter.earth_distance, sun.earth_distance
    cos_i = (r * r + delta * delta - big_r * big_r) / (2 * r * delta)
    c = math.degrees((1 - cos_i) / 2)
    earth_longitude = float(sun.hlon)  # PyEphem's Sun hlon is the Earth's heliocentric longitude
    return -c if math.sin(float(jupiter.hlon) - earth_longitude) < 0 else c


def sun_declination(date):
    """The Sun seen from Jupiter, against the IAU pole, on the mean equator of date.

    PyEphem's heliocentric longitude and latitude are referred to the ecliptic
    of date, so the pole is carried to the equator of date as well."""
    jupiter = ephem.Jupiter()
    jupiter.compute(date, epoch=date)
    lon, lat = float(jupiter.hlon), float(jupiter.hlat)
    t = (ephem.julian_date(date) - 2451545.0) / 36525.0
    e = J2000_OBLIQUITY - math.radians(0.0130042) * t  # mean obliquity of date (IAU 1976)
    ra = math.atan2(math.sin(lon) * math.cos(e) - math.tan(lat) * math.sin(e), math.cos(lon))
    dec = math.asin(math.sin(lat) * math.cos(e) + math.cos(lat) * math.sin(e) * math.sin(lon))
    pole = ephem.Equatorial(ephem.Equatorial(math.radians(268.05 - 0.009 * t), math.radians(64.49 + 0.003 * t),
                                             epoch=ephem.J2000), epoch=date)
    a0, d0 = float(pole.ra), float(pole.dec)
    return math.degrees(math.asin(-math.sin(d0) * math.sin(dec) - math.cos(d0) * math.cos(dec) * math.cos(a0 - ra)))


def main():
    program = os.path.abspath(sys.argv[1])
    rng = random.Random(1979)
    largest = {name: (0.0, None) for name in TOLERANCE}
    count = 0
    for group in range(GROUPS):
        for instant in group_instants(rng, group):
            expected, delta_t = truth(instant)
            date = ephem.Date(instant)
            correction = phase_correction(date)
            reference = {
                "cm1": expected["System I"], "cm2": expected["System II"], "cm3": expected["System III"],
                "cm1_lit": expected["System I"] + correction, "cm2_lit": expected["System II"] + correction,
                "cm3_lit": expected["System III"] + correction, "ds": sun_declination(date),
            }
            y, m, d, h, mi, s = instant
            at = f"{y:04d}-{m:02d}-{d:02d}T{h:02d}:{mi:02d}:{s:02d}Z"
            result = subprocess.run([program, "--ephemeris", "short", "--at", at, "--delta-t", repr(delta_t),
                                     "--json", "--columns", ",".join(TOLERANCE)], capture_output=True, text=True,
                                    timeout=30)
            if result.returncode != 0:
                raise RuntimeError(f"jupiter-tables ended with status {result.returncode}: {result.stderr}")
            row = json.loads(result.stdout)[0]
            for name in TOLERANCE:
                if name == "ds":
                    error = abs(row[name] - reference[name])
                else:
                    error = abs(angle_difference(row[name], reference[name]))
                if error > largest[name][0]:
                    largest[name] = (error, at)
            count += 1
    assert count == GROUPS * CYCLES_PER_GROUP
    summary = ", ".join(f"{name} {largest[name][0]:.4f}" for name in TOLERANCE)
    print(f"{count} instants 1900-2100, largest errors: {summary}")
    failed = [name for name in TOLERANCE if largest[name][0] > TOLERANCE[name]]
    for name in failed:
        print(f"FAIL {name}: {largest[name][0]:.4f} > {TOLERANCE[name]} at {largest[name][1]}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
