# SPDX-License-Identifier: GPL-3.0-or-later
"""What the timing scripts of make bench share: the best wall time of a few
runs of a command, the medians of a Google Benchmark program and the counts
of the maths calls for the floors; their
checks and the end of a run are tests/support/checks.py's."""
import json
import math
import os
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


def benchmark_medians(program, environment):
    """Each benchmark of a Google Benchmark program, its median real time over five repetitions, seconds."""
    result = subprocess.run([program, "--benchmark_format=json", "--benchmark_repetitions=5",
                             "--benchmark_report_aggregates_only=true"],
                            capture_output=True, text=True, check=True, env=environment)
    unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}
    return {b["run_name"]: b["real_time"] * unit[b["time_unit"]]
            for b in json.loads(result.stdout)["benchmarks"] if b["aggregate_name"] == "median"}


def maths_call_environment(path):
    """The environment with the counted maths calls of bench/maths_calls.py's OUTPUT.json, as the
    floors of the benchmarks read them (bench/MathsFloor.h)."""
    with open(path) as counts:
        mixes = json.load(counts)
    environment = dict(os.environ)
    for name, mix in mixes.items():
        environment[f"JUPITER_MATHS_CALLS_{name.upper()}"] = ",".join(f"{f}={n}" for f, n in mix.items())
    return environment


def mix_in_words(mix):
    """'15 sincos, 1 sin, ...' with the most made first."""
    return ", ".join(f"{count:g} {function}" for function, count in sorted(mix.items(), key=lambda item: -item[1]))
