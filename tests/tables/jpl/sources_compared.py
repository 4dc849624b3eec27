#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the short series costs: jupiter-tables with both position sources at
the same 1000 instants, 1800 to 2300 (the years both are vouched for), and
the differences per quantity, median and largest, over 1900-2100 and over
the whole span.

The README carries the table this measures, between two marker lines. By
default the script checks that the README's table is the one it measures now
and fails otherwise, so that the figures cannot go stale; with --write it
puts the measured table there.

Usage: sources_compared.py PATH-TO-JUPITER-TABLES PATH-TO-README [--write]
"""
import collections
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from readme_tables import write_table, written_table  # noqa: E402

# 1000 instants from 1800 January 2, 0h UTC (on the first day the light time
# reaches back before the planets' file), 182.6217 days apart: no simple
# fraction of a day or of the synodic period. The last falls in 2299.
FIRST = "1800-01-02T00:00Z"
STEP_DAYS = "182.6217"
SPAN = ["--from", FIRST, "--to", "2299-12-31T00:00Z", "--step", f"{STEP_DAYS}d"]
COUNT = 1000
WRITER = "tests/tables/jpl/sources_compared.py"

# The quantities compared: column, what it is, its unit, and whether it is an angle that wraps at 360.
QUANTITIES = [
    ("cm1", "System I central meridian", "°", True),
    ("cm2", "System II central meridian", "°", True),
    ("cm3", "System III central meridian", "°", True),
    ("cm2_lit", "System II, illuminated disk", "°", True),
    ("pa", "position angle of the axis", "°", True),
    ("de", "declination of the Earth", "°", False),
    ("ds", "declination of the Sun", "°", False),
    ("diameter", "equatorial diameter", "″", False),
    ("phase", "phase", "", False),
    ("magnitude", "magnitude", "mag", False),
    ("distance", "distance from the Earth", "AU", False),
    ("light_time", "light time", "min", False),
]


def rows_of(program, source):
    result = subprocess.run([program, "--ephemeris", source, *SPAN, "--json"], capture_output=True, text=True,
                            timeout=120)
    if result.returncode != 0 or result.stderr:
        raise RuntimeError(f"--ephemeris {source}: status {result.returncode}, {result.stderr!r}")
    rows = json.loads(result.stdout)
    if len(rows) != COUNT:
        raise RuntimeError(f"--ephemeris {source}: {len(rows)} rows, not {COUNT}")
    return rows


def difference(a, b, wraps):
    return abs((a - b + 180) % 360 - 180) if wraps else abs(a - b)


def figure(value, unit):
    """Two significant digits, powers of ten written out where they are small."""
    text = f"{value:.2g}"
    if "e" in text:
        mantissa, exponent = text.split("e")
        superscript = str.maketrans("-0123456789", "⁻⁰¹²³⁴⁵⁶⁷⁸⁹")
        text = f"{mantissa} × 10{str(int(exponent)).translate(superscript)}"
    return f"{text}{'' if unit in ('°', '″', '') else ' '}{unit}"


def measured_table(program):
    short, jpl = rows_of(program, "short"), rows_of(program, "jpl")
    if any(a["utc"] != b["utc"] for a, b in zip(short, jpl)):
        raise RuntimeError("the two sources listed different instants")
    sources = collections.Counter(row["position_source"] for row in jpl)
    middle = [i for i, row in enumerate(short) if "1900" <= row["utc"][:4] < "2100"]
    lines = [
        "| quantity | median, 1900–2100 | largest, 1900–2100 | median, 1800–2300 | largest, 1800–2300 |",
        "|---|---|---|---|---|",
    ]
    for name, meaning, unit, wraps in QUANTITIES:
        differences = [difference(a[name], b[name], wraps) for a, b in zip(short, jpl)]
        within = [differences[i] for i in middle]
        cells = [statistics.median(within), max(within), statistics.median(differences), max(differences)]
        lines.append(f"| {meaning} (`{name}`) | " + " | ".join(figure(x, unit) for x in cells) + " |")
    lines.append("")
    answered = ", ".join(f"`{source}` at {count}" for source, count in sorted(sources.items()))
    lines.append(f"{COUNT} instants {STEP_DAYS} days apart from {FIRST} ({len(middle)} of them in 1900–2100), "
                 f"`--ephemeris short` against `--ephemeris jpl` (position_source {answered}), TT − UT as built in.")
    return "\n".join(lines)


def main():
    program, readme = os.path.abspath(sys.argv[1]), sys.argv[2]
    write = sys.argv[3:] == ["--write"]
    table = measured_table(program)
    print(table)
    written = written_table(readme, WRITER)
    if written == table:
        print(f"ok   the table in {readme} is the one measured")
    elif write:
        write_table(readme, WRITER, table)
        print(f"wrote the table into {readme}")
    else:
        print(f"FAIL the table in {readme} is not the one measured now; it reads\n{written}\n")
        print(f"run {sys.argv[0]} {sys.argv[1]} {readme} --write")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
