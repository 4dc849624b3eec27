#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the calls into the maths library that each benchmarked computation
makes, for the floors of the benchmarks (bench/MathsFloor.h).

Each benchmark program runs its computation a known number of times under
MathsCallCounter.so (LD_PRELOAD), once with none for what starting the
program calls, and the difference over the count is one computation's calls:
the report's computation of one date (jupiter_benchmarks) and a row of the
tables with the short series and with JPL's ephemeris (jupiter_tables_benchmarks,
rows a minute apart, so that JPL's fits of each day count for their share).

Writes OUTPUT.json: {"report": {"sincos": 15, ...}, "short": ..., "jpl": ...}.
timing.py's maths_call_environment() turns it into the variables the floors read.

Usage: maths_calls.py BENCH-BUILD-FOLDER OUTPUT.json
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from position_sources import has_jpl  # noqa: E402

RUNS = 20000
COMPUTATIONS = {"report": ("jupiter_benchmarks", None),
                "short": ("jupiter_tables_benchmarks", "short"),
                "jpl": ("jupiter_tables_benchmarks", "jpl")}


def counted(program, counter, runs, source):
    with tempfile.NamedTemporaryFile(mode="r") as out:
        environment = dict(os.environ, LD_PRELOAD=counter, JUPITER_COUNTED_RUNS=str(runs),
                           JUPITER_MATHS_CALLS_OUT=out.name)
        if source:
            environment["JUPITER_COUNTED_SOURCE"] = source
        subprocess.run([program], env=environment, check=True, stdout=subprocess.DEVNULL)
        return {name: int(count) for name, count in (line.strip().split("=") for line in out if "=" in line)}


def main():
    folder, output = sys.argv[1:3]
    counter = os.path.abspath(os.path.join(folder, "bench", "jupiter_maths_call_counter.so"))
    mixes = {}
    for name, (program, source) in COMPUTATIONS.items():
        path = os.path.join(folder, "bench", program)
        if source == "jpl" and not has_jpl(os.path.join(folder, "jupiter-tables")):
            continue  # built without the precise ephemeris
        start, many = counted(path, counter, 0, source), counted(path, counter, RUNS, source)
        mixes[name] = {function: round((many[function] - start[function]) / RUNS, 3)
                       for function in many if many[function] > start[function]}
        print(f"{name}: " + ", ".join(f"{count:g} {function}" for function, count in mixes[name].items()))
    with open(output, "w") as out:
        json.dump(mixes, out, indent=1)


if __name__ == "__main__":
    main()
