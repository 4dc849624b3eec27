#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times jupiter-tables' listings for an observer, the whole process, best of
five runs, with the default (JPL) positions and with the short series:

1. --nights for a year at Berlin (365 nights: the Sun's and Jupiter's risings
   and settings, the meridian passage, the window), CSV to /dev/null;
2. --visible on a year of hourly rows at Berlin (8760 instants tested, the
   rows in view computed and written), CSV to /dev/null.

Each has a goal of 0.2 s. Then it counts what the two listings wrote.

Usage: time_site_listings.py PATH-TO-JUPITER-TABLES
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from checks import fail, finish  # noqa: E402
from timing import best_wall_seconds  # noqa: E402

BERLIN = ["--site", "52.52,13.405,34", "--zone", "Europe/Berlin"]
NIGHTS = ["--nights", "--from", "2026-01-01", "--to", "2026-12-31", *BERLIN]
VISIBLE = ["--from", "2026-01-01T00:00Z", "--to", "2026-12-31T23:00Z", "--visible", *BERLIN]
GOAL_SECONDS = 0.2
RUNS = 5


def rows(command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout.count("\n") - 1


def main():
    program = sys.argv[1]
    for name, listing in (("--nights for a year", NIGHTS), ("--visible on a year of hourly rows", VISIBLE)):
        for ephemeris in ("jpl", "short"):
            command = [program, *listing, "--ephemeris", ephemeris, "--csv"]
            seconds = best_wall_seconds(command, RUNS)
            print(f"{name}, {ephemeris} positions: {seconds * 1e3:.0f} ms, the whole process, best of {RUNS} "
                  f"({rows(command)} rows; goal {GOAL_SECONDS * 1e3:.0f} ms)")
            if seconds > GOAL_SECONDS:
                fail(f"{name} with {ephemeris} took {seconds * 1e3:.0f} ms")
    return finish()


if __name__ == "__main__":
    sys.exit(main())
