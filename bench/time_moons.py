#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times jupiter-tables' moons against PyEphem in one run, and reads what both wrote.

1. A year of hourly rows (8760) with --moons and without, the whole
   process, best of five each: with JPL's satellite ephemeris (the default)
   and with --ephemeris short (the short series and L1.2). Goal: within 2
   times.
2. The same moons with PyEphem (ephem.Io, Europa, Ganymede, Callisto: x, y, z
   for each hour of the year in a Python loop), and the largest difference
   from jupiter-tables' X, Y, Z turned to PyEphem's axes (x east, y south on
   the sky, z towards the Earth) by the position angle of the axis. PyEphem
   has no events; bench/time_tables.py times the year of events.

Usage: time_moons.py PATH-TO-JUPITER-TABLES
"""
import json
import math
import os
import subprocess
import sys
import time

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from checks import fail, finish  # noqa: E402
from timing import best_wall_seconds  # noqa: E402

YEAR = ["--from", "2026-01-01T00:00Z", "--to", "2026-12-31T23:00Z"]
HOURS = 8760
GOAL_MOONS_RATIO = 2.0
RUNS = 5
MOONS = ["io", "europa", "ganymede", "callisto"]


def pyephem_year():
    """The moons' x, y, z for every hour of the year; seconds and the values."""
    bodies = [ephem.Io(), ephem.Europa(), ephem.Ganymede(), ephem.Callisto()]
    first = ephem.Date("2026/1/1 00:00:00")
    values = []
    start = time.perf_counter()
    for hour in range(HOURS):
        row = []
        for body in bodies:
            body.compute(first + hour / 24.0)
            row.append((body.x, body.y, body.z))
        values.append(row)
    return time.perf_counter() - start, values


def largest_difference(ours, theirs):
    """Ours turned to PyEphem's (XEphem's) axes, x east, y south, z towards the Earth: the equator's
    eastern end lies at position angle pa + 90 degrees, the axis at pa."""
    largest = 0
    for row, their_row in zip(ours[::97], theirs[::97]):
        pa = math.radians(row["pa"])
        for moon, (x, y, z) in zip(MOONS, their_row):
            big_x, big_y = row[f"{moon}_x"], row[f"{moon}_y"]
            east = -big_x * math.cos(pa) + big_y * math.sin(pa)
            south = -(big_x * math.sin(pa) + big_y * math.cos(pa))
            largest = max(largest, math.dist((east, south, -row[f"{moon}_z"]), (x, y, z)))
    return largest


def main():
    program = sys.argv[1]
    for name, ephemeris in (("JPL (the default)", []), ("--ephemeris short", ["--ephemeris", "short"])):
        without = best_wall_seconds([program, *YEAR, "--step", "1h", "--csv", *ephemeris], RUNS)
        with_moons = best_wall_seconds([program, *YEAR, "--step", "1h", "--csv", "--moons", *ephemeris], RUNS)
        ratio = with_moons / without
        print(f"{name}: a year of hourly rows: {without * 1e3:.0f} ms, with --moons {with_moons * 1e3:.0f} ms "
              f"({ratio:.2f} times; the whole process, best of 5)")
        # The goal is reported, met or missed; only a wrong result fails the run.
        if ratio > GOAL_MOONS_RATIO:
            print(f"  goal missed: --moons takes {ratio:.2f} times the rows without, over {GOAL_MOONS_RATIO}")

    theirs_seconds, theirs = pyephem_year()
    columns = "utc,pa," + ",".join(f"{moon}_{axis}" for moon in MOONS for axis in "xyz")
    ours = json.loads(subprocess.run([program, *YEAR, "--step", "1h", "--json", "--columns", columns],
                                     capture_output=True, text=True, check=True).stdout)
    if len(ours) != HOURS or len(theirs) != HOURS:
        fail(f"{len(ours)} rows here, {len(theirs)} from PyEphem")
    difference = largest_difference(ours, theirs)
    print(f"PyEphem's four moons for the same hours: {theirs_seconds * 1e3:.0f} ms ({theirs_seconds / HOURS * 1e6:.1f} "
          f"us an hour, Python loop); largest difference from jupiter-tables {difference:.3f} radii (PyEphem's moons "
          f"come from a shorter theory, and it takes UT for TT: 69 s late, 0.017 radii of Io's motion)")
    # Measured: 0.027, 0.036, 0.056 and 0.103 radii for Io, Europa, Ganymede and Callisto in 2026.
    if difference > 0.15:
        fail(f"PyEphem's moons differ by {difference:.3f} radii")
    return finish()


if __name__ == "__main__":
    sys.exit(main())
