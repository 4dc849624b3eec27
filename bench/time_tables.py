#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times jupiter-tables against PyEphem in one run, and reads what both wrote.

1. A year at one-minute steps (525,600 rows), CSV to /dev/null, best of three
   runs of the built program; then once more into a pipe, to count the rows
   and check the first and last instants.
2. The same table computed with PyEphem: cmlI, cmlII and friends for every
   minute of the year in a Python loop; every 1000th row is compared with
   jupiter-tables' System II meridian (PyEphem's cmlII takes UT as its time,
   so the two differ by TT - UT times the rotation rate, about 0.7 degrees).
3. All System II transits of one longitude in a year, best of five runs; each
   listed meridian is checked against the longitude.
4. The per-row costs inside the program (Google Benchmark).

Usage: time_tables.py PATH-TO-JUPITER-TABLES PATH-TO-JUPITER-TABLES-BENCHMARKS
"""
import csv
import io
import json
import math
import subprocess
import sys
import time

import ephem

from timing import best_wall_seconds, finish

YEAR = ["--from", "2026-01-01T00:00Z", "--to", "2026-12-31T23:59Z", "--step", "1m"]
ROWS = 525600
TRANSITS = ["--transit", "62", "--system", "II", "--from", "2026-01-01T00:00Z", "--to", "2027-01-01T00:00Z"]
GOAL_RATIO, GOAL_YEAR_SECONDS, GOAL_TRANSIT_SECONDS = 30, 2.0, 0.050


def pyephem_year():
    """The table in PyEphem: one row per minute; returns seconds and the rows' System II meridians."""
    jupiter = ephem.Jupiter()
    first = ephem.Date("2026/1/1 00:00:00")
    meridians = []
    start = time.perf_counter()
    for minute in range(ROWS):
        jupiter.compute(first + minute / 1440.0)
        row = (jupiter.cmlI, jupiter.cmlII, jupiter.earth_distance, jupiter.sun_distance, jupiter.phase,
               jupiter.mag, jupiter.size)
        meridians.append(row[1])
    return time.perf_counter() - start, meridians


def pyephem_compute_alone(count=20000):
    """PyEphem's compute() without reading a result: it only stores the date."""
    jupiter = ephem.Jupiter()
    first = ephem.Date("2026/1/1 00:00:00")
    start = time.perf_counter()
    for minute in range(count):
        jupiter.compute(first + minute / 1440.0)
    return (time.perf_counter() - start) / count


def main():
    program, benchmarks = sys.argv[1:3]
    failures = []

    ours = best_wall_seconds([program, *YEAR, "--csv"], 3)
    table = subprocess.run([program, *YEAR, "--csv", "--columns", "utc,cm2"], capture_output=True, check=True).stdout
    rows = list(csv.reader(io.StringIO(table.decode(), newline="")))
    if len(rows) != ROWS + 1 or rows[1][0] != "2026-01-01T00:00:00Z" or rows[-1][0] != "2026-12-31T23:59:00Z":
        failures.append(f"the year's table has {len(rows) - 1} rows from {rows[1][0]} to {rows[-1][0]}")

    theirs, meridians = pyephem_year()
    lazy = pyephem_compute_alone()
    if len(meridians) != ROWS:
        failures.append(f"PyEphem computed {len(meridians)} rows")
    largest = max(abs((math.degrees(meridians[i]) - float(rows[i + 1][1]) + 180) % 360 - 180)
                  for i in range(0, ROWS, 1000))
    if largest > 1.5:
        failures.append(f"PyEphem's cmlII and cm2 differ by up to {largest:.2f} degrees")

    transit_seconds = best_wall_seconds([program, *TRANSITS, "--csv"], 5)
    listed = json.loads(subprocess.run([program, *TRANSITS, "--json"], capture_output=True, check=True).stdout)
    off = max(abs((row["cm2"] - row["longitude"] + 180) % 360 - 180) for row in listed)
    if not 870 <= len(listed) <= 890 or off > 0.0101:
        failures.append(f"{len(listed)} transits, meridian up to {off:.4f} degrees from the longitude")

    result = subprocess.run([benchmarks, "--benchmark_format=json"], capture_output=True, text=True, check=True)
    unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}
    inside = {b["name"]: b["real_time"] * unit[b["time_unit"]] for b in json.loads(result.stdout)["benchmarks"]}

    ours_per_row, theirs_per_row = ours / ROWS, theirs / ROWS
    ratio = theirs_per_row / ours_per_row
    print(f"a year at one-minute steps ({ROWS} rows, CSV to /dev/null): jupiter-tables {ours:.2f} s "
          f"({ours_per_row * 1e6:.2f} us a row, the whole process), PyEphem {theirs:.1f} s "
          f"({theirs_per_row * 1e6:.1f} us a row): {ratio:.0f} times faster per row")
    print(f"PyEphem's compute() alone, no attribute read: {lazy * 1e6:.2f} us an instant")
    print(f"inside: computation {inside['tableRow'] * 1e9:.0f} ns a row, CSV formatting "
          f"{inside['csvRow'] * 1e9:.0f} ns a row")
    print(f"all System II transits of one longitude in a year: {len(listed)} in {transit_seconds * 1e3:.1f} ms "
          f"(the whole process; the search alone {inside['transitsOfAYear'] * 1e3:.1f} ms), "
          f"meridian within {off:.4f} degrees of the longitude")
    if ratio < GOAL_RATIO:
        failures.append(f"{ratio:.0f} times PyEphem, below the goal of {GOAL_RATIO}")
    if ours > GOAL_YEAR_SECONDS:
        failures.append(f"the year took {ours:.2f} s, over {GOAL_YEAR_SECONDS} s")
    if transit_seconds > GOAL_TRANSIT_SECONDS:
        failures.append(f"the transits took {transit_seconds * 1e3:.1f} ms, over {GOAL_TRANSIT_SECONDS * 1e3:.0f} ms")
    return finish(failures)


if __name__ == "__main__":
    sys.exit(main())
