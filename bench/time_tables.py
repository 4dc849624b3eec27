#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times jupiter-tables with both position sources against PyEphem in one
run, reads what they wrote, and puts the figures in the README.

1. A year at one-minute steps (525,600 rows), CSV to /dev/null, best of three
   runs of the built program with --ephemeris short and with --ephemeris jpl
   (where it is built in); then once more into a pipe, to count the rows and
   check the first and last instants.
2. The same table computed with PyEphem: cmlI, cmlII and friends for every
   minute of the year in a Python loop; every 1000th row is compared with
   jupiter-tables' System II meridian (PyEphem's cmlII takes UT as its time,
   so the two differ by TT - UT times the rotation rate, about 0.7 degrees).
3. All System II transits of one longitude in a year with each source, best
   of five runs; each listed meridian is checked against the longitude.
4. The per-row costs inside the program (Google Benchmark, short series).

The goals: the short series' year well under 2 s and 30 times PyEphem's speed
per row, its transits under 50 ms; JPL's year within 3 times the short
series' and still ahead of PyEphem per row. With a README, the table between
its marker lines is replaced by the one measured.

Usage: time_tables.py PATH-TO-JUPITER-TABLES PATH-TO-JUPITER-TABLES-BENCHMARKS [README]
"""
import csv
import io
import json
import math
import os
import subprocess
import sys
import time

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from readme_tables import write_table  # noqa: E402
from timing import best_wall_seconds, finish  # noqa: E402

YEAR = ["--from", "2026-01-01T00:00Z", "--to", "2026-12-31T23:59Z", "--step", "1m"]
ROWS = 525600
TRANSITS = ["--transit", "62", "--system", "II", "--from", "2026-01-01T00:00Z", "--to", "2027-01-01T00:00Z"]
GOAL_RATIO, GOAL_YEAR_SECONDS, GOAL_TRANSIT_SECONDS = 30, 2.0, 0.050
GOAL_JPL_OVER_SHORT = 3
WRITER = "bench/time_tables.py"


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


def time_source(program, source, failures):
    """The year and the transits with one source: seconds, and the year's System II meridians."""
    command = [program, "--ephemeris", source]
    year = best_wall_seconds([*command, *YEAR, "--csv"], 3)
    table = subprocess.run([*command, *YEAR, "--csv", "--columns", "utc,cm2"], capture_output=True, check=True).stdout
    rows = list(csv.reader(io.StringIO(table.decode(), newline="")))
    if len(rows) != ROWS + 1 or rows[1][0] != "2026-01-01T00:00:00Z" or rows[-1][0] != "2026-12-31T23:59:00Z":
        failures.append(f"{source}: the year's table has {len(rows) - 1} rows from {rows[1][0]} to {rows[-1][0]}")
    transits = best_wall_seconds([*command, *TRANSITS, "--csv"], 5)
    listed = json.loads(subprocess.run([*command, *TRANSITS, "--json"], capture_output=True, check=True).stdout)
    off = max(abs((row["cm2"] - row["longitude"] + 180) % 360 - 180) for row in listed)
    if not 870 <= len(listed) <= 890 or off > 0.0101:
        failures.append(f"{source}: {len(listed)} transits, meridian up to {off:.4f} degrees from the longitude")
    return {"year": year, "meridians": [float(row[1]) for row in rows[1:]], "transits": transits,
            "transit count": len(listed)}


def has_jpl(program):
    return subprocess.run([program, "--ephemeris", "jpl", "--at", "now"], capture_output=True, text=True).stderr == ""


def per_row(seconds):
    return f"{seconds:.2f} s, {seconds / ROWS * 1e6:.2f} µs a row"


def readme_table(short, jpl, theirs, lazy, inside):
    """The table of the README, short and jpl side by side."""
    def both(key, show):
        return f"{show(short[key])} | {show(jpl[key]) if jpl else 'not built in'}"

    def milliseconds(seconds):
        return f"{seconds * 1e3:.1f} ms"

    def faster(seconds):
        return f"{theirs / seconds:.0f} × faster per row"

    jpl_over_short = f"{jpl['year'] / short['year']:.2f} ×" if jpl else "–"
    return "\n".join([
        "| what | `--ephemeris short` | `--ephemeris jpl` | goal |",
        "|---|---|---|---|",
        f"| a year at one-minute steps, {ROWS:,} rows, all columns as CSV to /dev/null (the whole process, best of 3) "
        f"| {both('year', per_row)} | short well under {GOAL_YEAR_SECONDS:.0f} s; jpl within "
        f"{GOAL_JPL_OVER_SHORT} × short ({jpl_over_short}) |",
        f"| against the same table in PyEphem (`cmlI`, `cmlII`, distances, phase, magnitude, size; Python loop): "
        f"{per_row(theirs)} | {both('year', faster)} | short {GOAL_RATIO} ×; jpl ahead |",
        f"| all System II transits of one longitude in a year ({short['transit count']}), the whole process (best "
        f"of 5) | {both('transits', milliseconds)} | short under {GOAL_TRANSIT_SECONDS * 1e3:.0f} ms |",
        f"| inside one row of the short series: the computation / the CSV formatting | "
        f"{inside['tableRow'] * 1e6:.2f} µs / {inside['csvRow'] * 1e6:.2f} µs | | |",
        f"| the short series' transit search alone, inside the process | "
        f"{milliseconds(inside['transitsOfAYear'])} | | |",
        f"| PyEphem's `compute()` alone, no attribute read | {lazy * 1e6:.2f} µs an instant | | |",
    ])


def main():
    program, benchmarks = sys.argv[1:3]
    readme = sys.argv[3] if len(sys.argv) > 3 else None
    failures = []

    short = time_source(program, "short", failures)
    jpl = time_source(program, "jpl", failures) if has_jpl(program) else None
    theirs, meridians = pyephem_year()
    lazy = pyephem_compute_alone()
    if len(meridians) != ROWS:
        failures.append(f"PyEphem computed {len(meridians)} rows")
    for name, source in [("short", short), ("jpl", jpl)]:
        if source:
            largest = max(abs((math.degrees(meridians[i]) - source["meridians"][i] + 180) % 360 - 180)
                          for i in range(0, ROWS, 1000))
            if largest > 1.5:
                failures.append(f"PyEphem's cmlII and {name}'s cm2 differ by up to {largest:.2f} degrees")

    result = subprocess.run([benchmarks, "--benchmark_format=json"], capture_output=True, text=True, check=True)
    unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}
    inside = {b["name"]: b["real_time"] * unit[b["time_unit"]] for b in json.loads(result.stdout)["benchmarks"]}

    table = readme_table(short, jpl, theirs, lazy, inside)
    print(table)
    if readme:
        write_table(readme, WRITER, table)
        print(f"wrote the table into {readme}")
    if theirs / short["year"] < GOAL_RATIO:
        failures.append(f"the short series {theirs / short['year']:.0f} times PyEphem, below the goal of {GOAL_RATIO}")
    if short["year"] > GOAL_YEAR_SECONDS:
        failures.append(f"the short series' year took {short['year']:.2f} s, over {GOAL_YEAR_SECONDS} s")
    if short["transits"] > GOAL_TRANSIT_SECONDS:
        failures.append(f"the short series' transits took {short['transits'] * 1e3:.1f} ms, over "
                        f"{GOAL_TRANSIT_SECONDS * 1e3:.0f} ms")
    if jpl and jpl["year"] > GOAL_JPL_OVER_SHORT * short["year"]:
        failures.append(f"jpl's year took {jpl['year'] / short['year']:.2f} times the short series'")
    if jpl and jpl["year"] > theirs:
        failures.append(f"jpl's year took {jpl['year']:.2f} s, PyEphem's {theirs:.2f} s")
    return finish(failures)


if __name__ == "__main__":
    sys.exit(main())
