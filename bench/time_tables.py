#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times jupiter-tables against PyEphem in one run, with both position
sources side by side, reads what they wrote, and puts the figures in the
README with the goals of each and whether they are met.

1. A year at one-minute steps (525,600 rows), every default column as CSV to
   /dev/null, the whole process, best of three, on 1, 2, 4, 8 and 15 threads
   (--threads), with --ephemeris short and jpl; once more into a pipe, to
   count the rows and check the first and the last instants.
2. The same table in PyEphem: cmlI, cmlII and friends for every minute of
   the year in a Python loop; every 1000th row against jupiter-tables' System
   II meridian (PyEphem's cmlII takes UT as its time, so the two differ by TT
   - UT times the rotation rate, about 0.7 degrees). Goals: the year at least
   100 times PyEphem's speed per row on 15 threads, 50 times on one.
3. One row computed inside the process (Google Benchmark) against its floor,
   the maths-library calls it makes (bench/maths_calls.py). Goal: within 1.2
   times; and the row's CSV formatting.
4. The peak memory of the largest table, a million rows of every column on
   15 threads (ru_maxrss). Goal: under 32 MB.
5. A year of System II transits of one longitude and a year of the four
   moons' events, the whole process, best of five, on every core and on one;
   each transit's meridian is checked against its longitude. Goals: under
   20 ms and 100 ms.

With a README, the table between its marker lines is replaced by the one
measured. A goal missed is reported in the table and printed; only a wrong
result fails the run.

Usage: time_tables.py PATH-TO-JUPITER-TABLES PATH-TO-JUPITER-TABLES-BENCHMARKS MATHS-CALLS.json [README]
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
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "tables"))
from checks import fail, finish  # noqa: E402
from memory_bound import EVERY_COLUMN, MILLION, peak_bytes  # noqa: E402
from position_sources import has_jpl  # noqa: E402
from readme_tables import write_table  # noqa: E402
from timing import benchmark_medians, best_wall_seconds, maths_call_environment, mix_in_words  # noqa: E402

YEAR = ["--from", "2026-01-01T00:00Z", "--to", "2026-12-31T23:59Z", "--step", "1m"]
ROWS = 525600
TRANSITS = ["--transit", "62", "--system", "II", "--from", "2026-01-01T00:00Z", "--to", "2027-01-01T00:00Z"]
EVENTS = ["--events", "--from", "2026-01-01T00:00Z", "--to", "2026-12-31T23:00Z"]
THREADS = [1, 2, 4, 8, 15]
GOAL_ALL_CORES, GOAL_ONE_CORE = 100, 50  # times PyEphem per row
GOAL_FLOOR_RATIO = 1.2
GOAL_MEMORY_BYTES = 32e6
GOAL_TRANSIT_SECONDS, GOAL_EVENT_SECONDS = 0.020, 0.100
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


def time_source(program, source):
    """Every figure of one source: the year on each count of threads, its meridians, the memory,
    the transits and the events."""
    command = [program, "--ephemeris", source]
    year = {threads: best_wall_seconds([*command, *YEAR, "--csv", "--threads", str(threads)], 3)
            for threads in THREADS}
    table = subprocess.run([*command, *YEAR, "--csv", "--columns", "utc,cm2"], capture_output=True, check=True).stdout
    rows = list(csv.reader(io.StringIO(table.decode(), newline="")))
    if len(rows) != ROWS + 1 or rows[1][0] != "2026-01-01T00:00:00Z" or rows[-1][0] != "2026-12-31T23:59:00Z":
        fail(f"{source}: the year's table has {len(rows) - 1} rows from {rows[1][0]} to {rows[-1][0]}")
    listed = json.loads(subprocess.run([*command, *TRANSITS, "--json"], capture_output=True, check=True).stdout)
    off = max(abs((row["cm2"] - row["longitude"] + 180) % 360 - 180) for row in listed)
    if not 870 <= len(listed) <= 890 or off > 0.0101:
        fail(f"{source}: {len(listed)} transits, meridian up to {off:.4f} degrees from the longitude")
    events = subprocess.run([*command, *EVENTS, "--csv"], capture_output=True, text=True, check=True).stdout
    event_count = events.count("\n") - 1
    if not 2900 <= event_count <= 3200:
        fail(f"{source}: {event_count} events in a year")
    return {
        "year": year,
        "meridians": [float(row[1]) for row in rows[1:]],
        "transits": best_wall_seconds([*command, *TRANSITS, "--csv"], 5),
        "transits one thread": best_wall_seconds([*command, *TRANSITS, "--csv", "--threads", "1"], 5),
        "transit count": len(listed),
        "events": best_wall_seconds([*command, *EVENTS, "--csv"], 5),
        "events one thread": best_wall_seconds([*command, *EVENTS, "--csv", "--threads", "1"], 5),
        "event count": event_count,
    }


def met(value, goal, below=True):
    return "met" if (value <= goal if below else value >= goal) else "**missed**"


def readme_table(sources, theirs, inside, mixes):
    """The table of the README, the sources side by side; returns it and the goals missed."""
    names = [name for name in ("short", "jpl") if name in sources]
    missed = []

    def cells(show):
        return " | ".join(show(name, sources[name]) for name in names)

    def goal(name, what, value, target, below=True):
        verdict = met(value, target, below)
        if verdict != "met":
            missed.append(f"{name}: {what}")
        return verdict

    def year_cell(threads):
        def show(name, figures):
            seconds = figures["year"][threads]
            times = theirs / seconds
            cell = f"{seconds:.3f} s, {times:.0f} × PyEphem"
            if threads == 1:
                cell += f" ({goal(name, 'one core', times, GOAL_ONE_CORE, below=False)})"
            if threads == THREADS[-1]:
                cell += f" ({goal(name, 'every core', times, GOAL_ALL_CORES, below=False)})"
            return cell
        return show

    def scaling(name, figures):
        return f"{figures['year'][1] / figures['year'][THREADS[-1]]:.1f} ×"

    def floor(name, figures):
        row, bottom = inside[f"tableRow/{name}"], inside[f"tableRowFloor/{name}"]
        return (f"{row * 1e9:.0f} ns against {bottom * 1e9:.0f} ns, {row / bottom:.2f} × "
                f"({goal(name, 'the floor', row / bottom, GOAL_FLOOR_RATIO)})")

    def memory(name, figures):
        return f"{figures['memory'] / 1e6:.1f} MB ({goal(name, 'memory', figures['memory'], GOAL_MEMORY_BYTES)})"

    def search(key, target):
        def show(name, figures):
            return (f"{figures[key] * 1e3:.1f} ms ({goal(name, key, figures[key], target)}); one thread "
                    f"{figures[key + ' one thread'] * 1e3:.1f} ms")
        return show

    header = " | ".join(f"`--ephemeris {name}`" for name in names)
    lines = [f"| what | {header} | goal |", "|" + "---|" * (len(names) + 2)]
    for threads in THREADS:
        what = (f"a year at one-minute steps, {ROWS:,} rows, the default columns as CSV to /dev/null, the whole "
                f"process on {threads} thread{'s' if threads > 1 else ''} (best of 3)")
        target = {1: f"{GOAL_ONE_CORE} × PyEphem", THREADS[-1]: f"{GOAL_ALL_CORES} × PyEphem"}.get(threads, "")
        lines.append(f"| {what} | {cells(year_cell(threads))} | {target} |")
    lines += [
        f"| the same table in PyEphem (`cmlI`, `cmlII`, distances, phase, magnitude, size; Python loop) | "
        f"{theirs:.2f} s, {theirs / ROWS * 1e6:.1f} µs a row" + " |" * len(names) + " |",
        f"| {THREADS[-1]} threads against one | {cells(scaling)} | |",
        f"| one row computed inside the process against its floor, the maths-library calls it makes "
        f"(short: {mix_in_words(mixes['short'])}" + (f"; jpl: {mix_in_words(mixes['jpl'])}" if "jpl" in mixes else "")
        + f"; JPL's include their share of each day's fits) | {cells(floor)} | within {GOAL_FLOOR_RATIO} × |",
        f"| the CSV formatting of a row of the default columns | {inside['csvRow'] * 1e9:.0f} ns" + " |" * len(names)
        + " |",
        f"| peak memory of the largest table: a million rows of every column, the moons and the site's sky among "
        f"them, on 15 threads | {cells(memory)} | under {GOAL_MEMORY_BYTES / 1e6:.0f} MB |",
        f"| all System II transits of one longitude in a year ({sources['short']['transit count']}), the whole "
        f"process on every core (best of 5) | {cells(search('transits', GOAL_TRANSIT_SECONDS))} | "
        f"under {GOAL_TRANSIT_SECONDS * 1e3:.0f} ms |",
        f"| a year of the four moons' events ({sources['short']['event count']} with the short series), the whole "
        f"process on every core (best of 5) | {cells(search('events', GOAL_EVENT_SECONDS))} | "
        f"under {GOAL_EVENT_SECONDS * 1e3:.0f} ms |",
    ]
    return "\n".join(lines), missed


def main():
    program, benchmarks, maths_calls = sys.argv[1:4]
    readme = sys.argv[4] if len(sys.argv) > 4 else None
    load = os.getloadavg()[0]

    names = ["short", "jpl"] if has_jpl(program) else ["short"]
    # A child's ru_maxrss counts the pages it shared with this process before it became the program, so
    # the memory is measured before the script holds anything large.
    memory = {name: peak_bytes([program, "--ephemeris", name, *MILLION, *EVERY_COLUMN])[0] for name in names}
    sources = {name: time_source(program, name) for name in names}
    for name in names:
        sources[name]["memory"] = memory[name]
    theirs, meridians = pyephem_year()
    if len(meridians) != ROWS:
        fail(f"PyEphem computed {len(meridians)} rows")
    for name, source in sources.items():
        largest = max(abs((math.degrees(meridians[i]) - source["meridians"][i] + 180) % 360 - 180)
                      for i in range(0, ROWS, 1000))
        if largest > 1.5:
            fail(f"PyEphem's cmlII and {name}'s cm2 differ by up to {largest:.2f} degrees")

    inside = benchmark_medians(benchmarks, maths_call_environment(maths_calls))
    with open(maths_calls) as counts:
        mixes = json.load(counts)

    table, missed = readme_table(sources, theirs, inside, mixes)
    table += (f"\n\nOne run of `make bench` on this project's build machine ({os.cpu_count()} cores shared with other "
              f"work, load average {load:.1f} at the start); the rows inside the process are medians of 5.")
    print(table)
    for goal in missed:
        print("goal missed:", goal)
    if readme:
        write_table(readme, WRITER, table)
        print(f"wrote the table into {readme}")
    return finish()


if __name__ == "__main__":
    sys.exit(main())
