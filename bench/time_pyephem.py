#!/usr/bin/python3
"""Times PyEphem's Jupiter for the instants of the benchmark and prints the
ratio to jupiter's own computation, and the computation's ratio to its floor
of trigonometric calls.

Usage: time_pyephem.py PATH-TO-JUPITER-BENCHMARKS
"""
import json
import subprocess
import sys
import time

import ephem


def pyephem_seconds_per_instant(count=20000):
    jupiter = ephem.Jupiter()
    start = time.perf_counter()
    for i in range(count):
        jupiter.compute(ephem.Date("1990/9/16 01:00:00") + i * 0.37)
    return (time.perf_counter() - start) / count


def main():
    result = subprocess.run([sys.argv[1], "--benchmark_format=json", "--benchmark_filter=computation|trigonometricFloor|wholeCycle"],
                            capture_output=True, text=True, check=True)
    unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}
    seconds = {b["name"]: b["real_time"] * unit[b["time_unit"]] for b in json.loads(result.stdout)["benchmarks"]}
    ours = seconds["computation"]
    theirs = pyephem_seconds_per_instant()
    print(f"computation {ours * 1e9:.0f} ns, its floor of trigonometric calls "
          f"{seconds['trigonometricFloor'] * 1e9:.0f} ns: ratio {ours / seconds['trigonometricFloor']:.2f}")
    print(f"PyEphem's Jupiter {theirs * 1e6:.1f} us per instant: {theirs / ours:.0f} times the computation")
    print(f"whole cycle through the piped display, drawing included: {seconds['wholeCycle'] * 1e6:.1f} us")


if __name__ == "__main__":
    main()
