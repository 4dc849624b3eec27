#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The memory of the largest table: a million rows of every column (the
moons and the site's sky among them) on 15 threads, CSV to /dev/null, with
each position source, within 32 MB at its peak (ru_maxrss of the finished
process), and no more than 4 MB above a table a tenth as long: the blocks in
flight bound the memory, not the length of the table.

Usage: memory_bound.py PATH-TO-JUPITER-TABLES
Prints each peak; exits 1 when a bound is broken.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, finish  # noqa: E402
from position_sources import has_jpl  # noqa: E402

MILLION = ["--from", "2026-01-01T00:00Z", "--to", "2026-12-14T05:19:30Z", "--step", "30s"]
TENTH = ["--from", "2026-01-01T00:00Z", "--to", "2026-02-04T17:19:30Z", "--step", "30s"]
EVERY_COLUMN = ["--columns", "all", "--moons", "--site", "52.52,13.405,34", "--csv", "--threads", "15"]
BOUND_BYTES = 32e6
GROWTH_BYTES = 4e6


def peak_bytes(command):
    """The peak resident memory of the command, bytes, and the rows it wrote."""
    with open(os.devnull, "w") as null:
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=null)
        rows = sum(chunk.count(b"\n") for chunk in iter(lambda: process.stdout.read(1 << 20), b"")) - 1
        _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        raise SystemExit(f"{' '.join(command)}: status {status}")
    return usage.ru_maxrss * 1024, rows


def main():
    program = sys.argv[1]
    for source in ["short", "jpl"] if has_jpl(program) else ["short"]:
        peak, rows = peak_bytes([program, "--ephemeris", source, *MILLION, *EVERY_COLUMN])
        shorter, shorter_rows = peak_bytes([program, "--ephemeris", source, *TENTH, *EVERY_COLUMN])
        print(f"{source}: {rows} rows of every column, peak {peak / 1e6:.1f} MB; {shorter_rows} rows, "
              f"{shorter / 1e6:.1f} MB")
        check(rows == 1_000_000 and shorter_rows == 100_000, f"{source}: {rows} and {shorter_rows} rows")
        check(peak <= BOUND_BYTES,
              f"{source}: a million rows took {peak / 1e6:.1f} MB, over {BOUND_BYTES / 1e6:.0f} MB")
        check(peak <= shorter + GROWTH_BYTES,
              f"{source}: the memory grows with the table: {shorter / 1e6:.1f} to {peak / 1e6:.1f} MB")
    return finish("the memory of the largest table")


if __name__ == "__main__":
    sys.exit(main())
