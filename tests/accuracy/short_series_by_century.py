#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the short position series century by century against PyEphem.

For a dozen instants in every century of the years 0 to 9999, compares
jupiter-tables' central meridian in System II, position angle of the axis,
declination of the Earth and distance with the values compare_with_ephem
forms from PyEphem's VSOP87 positions (TT - UT is PyEphem's, given with
--delta-t, so that only the positions differ). Prints the largest error of
each quantity by century, and checks that within the span the program vouches
for (VOUCHED_YEARS) every error stays within its bound.

Usage: short_series_by_century.py PATH-TO-JUPITER-TABLES [--all]
"""
import datetime
import json
import os
import random
import subprocess
import sys

import ephem

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_with_ephem import angle_difference, truth  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import fail, finish  # noqa: E402

# The span jupiter-tables vouches for with the short series, and the bounds
# that hold within it; the man page gives the same figures.
VOUCHED_YEARS = (1400, 2300)
BOUNDS = {"cm2": 0.25, "pa": 0.1, "de": 0.05, "distance": 0.006}
INSTANTS_PER_CENTURY = 40
J2000_UTC = datetime.datetime(2000, 1, 1, 12)
J2000_DUBLIN_DAY = float(ephem.Date("2000/1/1 12:00"))
QUANTITIES = {"cm2": "System II", "pa": "P.A.", "de": "Decl. of Earth"}


def instants_of(rng, century):
    """Instants of the century on the proleptic Gregorian calendar, as jupiter-tables reads them."""
    for _ in range(INSTANTS_PER_CENTURY):
        start = datetime.datetime(max(1, century * 100), 1, 1)
        yield start + datetime.timedelta(minutes=rng.randrange(int(99.9 * 365.25 * 1440)))


def errors_at(program, instant):
    # PyEphem counts dates before 1582 October 15 on the Julian calendar: the
    # instant goes to it as a day count.
    date = ephem.Date(J2000_DUBLIN_DAY + (instant - J2000_UTC) / datetime.timedelta(days=1))
    expected, delta_t = truth(date)
    at = instant.strftime("%Y-%m-%dT%H:%MZ").rjust(17, "0")
    result = subprocess.run([program, "--ephemeris", "short", "--at", at, "--delta-t", repr(delta_t), "--json",
                             "--columns", "cm2,pa,de,distance"], capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        raise RuntimeError(f"--at {at}: status {result.returncode}: {result.stderr}")
    row = json.loads(result.stdout)[0]
    jupiter = ephem.Jupiter(date)
    return {
        "cm2": abs(angle_difference(row["cm2"], expected["System II"])),
        "pa": abs(angle_difference(row["pa"], expected["P.A."])),
        "de": abs(row["de"] - expected["Decl. of Earth"]),
        "distance": abs(row["distance"] - jupiter.earth_distance),
    }


def main():
    program = os.path.abspath(sys.argv[1])
    every_century = "--all" in sys.argv
    rng = random.Random(2000)
    first, last = (0, 99) if every_century else (VOUCHED_YEARS[0] // 100 - 3, VOUCHED_YEARS[1] // 100 + 2)
    print("century  " + "  ".join(f"{name:>8}" for name in BOUNDS) + "   (largest errors: degrees, AU)")
    for century in range(first, last + 1):
        largest = dict.fromkeys(BOUNDS, 0.0)
        for instant in instants_of(rng, century):
            for name, error in errors_at(program, instant).items():
                largest[name] = max(largest[name], error)
                inside = VOUCHED_YEARS[0] <= instant.year < VOUCHED_YEARS[1]
                if inside and error > BOUNDS[name]:
                    fail(f"{name}: {error:.4f} > {BOUNDS[name]} at {instant}")
        print(f"{century * 100:>5}s  " + "  ".join(f"{largest[name]:8.4f}" for name in BOUNDS))
    return finish()


if __name__ == "__main__":
    sys.exit(main())
