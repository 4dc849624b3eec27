#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the built jupiter-tables for the Galilean moons as an observer would,
against published values and against what the geometry requires.

- Meeus, Astronomical Algorithms (2nd ed., 1998), Example 44.b: the moons'
  X and Y on 1992 December 16, 0h UT (Delta T 59 s), within 0.015 radii.
- The exercise of the same chapter: Ganymede and Callisto in conjunction
  with Jupiter (X = 0) on 1988 November 23 at 7h28m and 5h15m UT, within 60 s.
- The order and visibility of Io's eclipses and occultations before and after
  the opposition of 2027 February 11, and Io's place at an unseen event.
- Io's phase: 180 degrees at the middle of a transit, 0 at the middle of an
  occultation, 90 at eastern elongation.
- radio_source against the boxes of the installed file, looked up here.

Usage: moons_e2e.py PATH-TO-JUPITER-TABLES SOURCE-DIR
"""
import csv
import io
import json
import math
import os
import subprocess
import sys
from datetime import datetime, timedelta, timezone

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, finish  # noqa: E402

def tables(program, *arguments):
    result = subprocess.run([program, *arguments], capture_output=True, text=True, timeout=120)
    check(result.returncode == 0, f"{' '.join(arguments)}: status {result.returncode} {result.stderr}")
    return result.stdout


def rows(program, *arguments):
    return json.loads(tables(program, *arguments, "--json"))


def instant(text):
    return datetime.fromisoformat(text.replace("Z", "+00:00"))


def written(moment):
    return moment.astimezone(timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def meeus_example_44b(program):
    # The book's X, Y in radii of 71 398 km, here in radii of 71 492 km.
    published = {"io": (-3.4457, 0.2134), "europa": (7.4320, 0.2749), "ganymede": (1.1995, 0.5892),
                 "callisto": (7.0627, 1.0277)}
    row = rows(program, "--at", "1992-12-16T00:00Z", "--delta-t", "59", "--moons")[0]
    for moon, (x, y) in published.items():
        check(abs(row[f"{moon}_x"] - x) <= 0.015 and abs(row[f"{moon}_y"] - y) <= 0.015,
              f"Example 44.b {moon}: X {row[moon + '_x']:.4f} Y {row[moon + '_y']:.4f}, the book {x} {y}")
        print(f"Example 44.b {moon:9s} X {row[moon + '_x']:+.4f} (book {x:+.4f})  Y {row[moon + '_y']:+.4f} "
              f"(book {y:+.4f})")


def conjunctions_of_1988(program):
    table = rows(program, "--from", "1988-11-23T04:00Z", "--to", "1988-11-23T09:00Z", "--step", "1m",
                 "--columns", "utc,ganymede_x,callisto_x")
    for moon, published in (("ganymede", "1988-11-23T07:28:00Z"), ("callisto", "1988-11-23T05:15:00Z")):
        key = f"{moon}_x"
        found = None
        for before, after in zip(table, table[1:]):
            if (before[key] < 0) != (after[key] < 0):
                fraction = before[key] / (before[key] - after[key])
                found = instant(before["utc"]) + timedelta(minutes=fraction)
        check(found is not None, f"1988-11-23: no conjunction of {moon}")
        if found:
            off = (found - instant(published)).total_seconds()
            check(abs(off) <= 60, f"1988-11-23: {moon} at X = 0 {off:+.0f} s from the book's {published}")
            print(f"1988-11-23: {moon} at X = 0 at {written(found)}, {off:+.0f} s from the book")


def visibility(program):
    # Before opposition Jupiter's shadow lies west of the disk, where a moon
    # comes from on its way behind: the eclipse starts in view, the
    # occultation starts unseen, the eclipse ends unseen behind the disk, the
    # occultation ends in view. After opposition it is the other way round.
    cases = [("2026-12-02T00:00Z", "2026-12-03T00:00Z",
              [("eclipse_start", True), ("occultation_start", False), ("eclipse_end", False),
               ("occultation_end", True)]),
             ("2027-04-01T00:00Z", "2027-04-02T00:00Z",
              [("occultation_start", True), ("eclipse_start", False), ("occultation_end", False),
               ("eclipse_end", True)])]
    for start, end, expected in cases:
        events = rows(program, "--events", "--from", start, "--to", end, "--moon", "io", "--kind",
                      "eclipse,occultation")
        listed = [(e["event"], e["visible"]) for e in events]
        check(listed == expected, f"{start}: Io's events {listed}")
        for event in events:
            # At an unseen eclipse end the moon is behind the disk; at an
            # unseen occultation end it is beside it, in the shadow.
            place = rows(program, "--at", event["utc"], "--columns", "io_x,io_y,io_z")[0]
            distance = math.hypot(place["io_x"], place["io_y"] / 0.935)
            if event["event"] == "eclipse_end" and not event["visible"]:
                check(place["io_z"] > 0 and distance < 0.99, f"{event['utc']}: Io at {place} is not behind the disk")
            if event["event"].startswith("occultation"):
                check(place["io_z"] > 0 and abs(distance - 1) < 0.01, f"{event['utc']}: Io at {place} not at the limb")


def io_phase(program):
    events = rows(program, "--events", "--from", "2026-12-03T00:00Z", "--to", "2026-12-03T12:00Z", "--moon", "io",
                  "--kind", "transit")
    middle = instant(events[0]["utc"]) + (instant(events[1]["utc"]) - instant(events[0]["utc"])) / 2
    phase = rows(program, "--at", written(middle), "--columns", "io_phase")[0]["io_phase"]
    check(abs(phase - 180) < 1, f"Io's phase at mid-transit {written(middle)}: {phase}")
    events = rows(program, "--events", "--from", "2027-04-01T00:00Z", "--to", "2027-04-02T00:00Z", "--moon", "io",
                  "--kind", "occultation")
    middle = instant(events[0]["utc"]) + (instant(events[1]["utc"]) - instant(events[0]["utc"])) / 2
    phase = rows(program, "--at", written(middle), "--columns", "io_phase")[0]["io_phase"]
    check(min(phase, 360 - phase) < 1, f"Io's phase at mid-occultation {written(middle)}: {phase}")
    # Eastern elongation, where X is least, over one orbit.
    orbit = rows(program, "--from", "2026-12-03T00:00Z", "--to", "2026-12-05T00:00Z", "--step", "2m",
                 "--columns", "utc,io_x,io_phase")
    east = min(orbit, key=lambda row: row["io_x"])
    check(abs(east["io_phase"] - 90) < 1, f"Io's phase at eastern elongation {east['utc']}: {east['io_phase']}")
    print(f"Io's phase: {phase:.2f} at mid-occultation, {east['io_phase']:.2f} at eastern elongation")


def radio_sources(program, source):
    boxes = []
    with open(os.path.join(source, "data", "radio-sources.csv")) as file:
        lines = [line for line in file if line.strip() and not line.startswith("#")]
    for row in csv.DictReader(lines):
        boxes.append(row)

    def holds(low, high, value):
        if low == "any":
            return True
        low, high = float(low), float(high)
        return low <= value <= high if low <= high else value >= low or value <= high

    def region(cml, phase):
        for box in boxes:
            if holds(box["cml_from"], box["cml_to"], cml) and holds(box["phase_from"], box["phase_to"], phase):
                return box["name"]
        return ""

    table = rows(program, "--from", "2026-12-20T00:00Z", "--to", "2026-12-27T00:00Z", "--step", "37m",
                 "--columns", "utc,cm3,io_phase,radio_source")
    seen = set()
    for row in table:
        region_held = row["radio_source"] or ""  # no region: null, as every value a row does not have
        seen.add(region_held)
        check(region_held == region(row["cm3"], row["io_phase"]),
              f"{row['utc']}: cm3 {row['cm3']:.2f}, Io's phase {row['io_phase']:.2f}: {row['radio_source']!r}")
    check({"Io-A", "Io-B", "Io-C", "Io-D", "non-Io-A", ""} <= seen, f"a week met only the regions {sorted(seen)}")


def main():
    program, source = (os.path.abspath(path) for path in sys.argv[1:3])
    meeus_example_44b(program)
    conjunctions_of_1988(program)
    visibility(program)
    io_phase(program)
    radio_sources(program, source)
    return finish("the moons through jupiter-tables")


if __name__ == "__main__":
    sys.exit(main())
