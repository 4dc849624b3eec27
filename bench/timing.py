# SPDX-License-Identifier: GPL-3.0-or-later
"""What the timing scripts of make bench share: the best wall time of a few
runs of a command, and the end of a run that reports its failures."""
import math
import subprocess
import time


def best_wall_seconds(command, runs):
    """The shortest of `runs` runs of the command, its output to /dev/null, seconds."""
    best = math.inf
    for _ in range(runs):
        with open("/dev/null", "w") as null:
            start = time.perf_counter()
            subprocess.run(command, stdout=null, check=True)
            best = min(best, time.perf_counter() - start)
    return best


def finish(failures):
    """Prints each failure; the exit status of the run."""
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0
