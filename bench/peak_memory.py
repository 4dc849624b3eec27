#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the piped display's peak resident memory in the cases of the
hostile runs that measure it (tests/robustness/hostile_runs.py, MEMORY_CASES),
each run three times, and writes the largest of each case in MB (10^6 bytes)
to a JSON file for the README.

Usage: peak_memory.py PATH-TO-JUPITER OUTPUT.json
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "robustness"))
import hostile_runs  # noqa: E402

RUNS = 3


def main():
    hostile_runs.PROGRAM = os.path.realpath(sys.argv[1])
    cases = []
    try:
        for name, case in hostile_runs.MEMORY_CASES:
            peaks_kb = [case() for _ in range(RUNS)]
            cases.append({"case": name, "peak_mb": max(peaks_kb) * 1024 / 1e6, "runs": RUNS})
            print(f"{name}: peak memory {max(peaks_kb)} kB (largest of {RUNS})")
    finally:
        hostile_runs.remove_directories()
    with open(sys.argv[2], "w") as output:
        json.dump({"peak_memory": cases}, output, indent=1)


if __name__ == "__main__":
    main()
