#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs jupiter's benchmarks and, in the same run, PyEphem over the same
instants, and prints the figures side by side with their ratios:

- the computation of one date, against its floor of maths-library calls and
  against PyEphem's Jupiter for one instant with its results read;
- a whole cycle through the piped display, in process;
- a thousand dates piped through one real jupiter process, from its start to
  its end, against a Python loop of PyEphem over the same thousand instants;
- the start of a piped run up to its first prompt;
- the shared libraries a piped run loads, and those a run that tries the
  window loads (its module, SDL2 and what they need).

The figures also go to OUTPUT.json, from which `make bench` writes them
into the README (bench/write_readme_figures.py).

The floor's calls are those bench/maths_calls.py counted into MATHS-CALLS.json.

Usage: time_pyephem.py PATH-TO-JUPITER-BENCHMARKS PATH-TO-JUPITER OUTPUT.json MATHS-CALLS.json
"""
import datetime
import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

import ephem

from timing import benchmark_medians, maths_call_environment

SETTINGS = b"Benchmark\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n"
TIME_ZONE_HOURS = 5  # local time + 5 h = UT, as in SETTINGS
FIRST_PROMPT = b"DO YOU WANT TO CONTINUE (Y/N)? "
REPORT_LINE = b"System I  meridian:"
DATES = 1000
REPEATS = 5


def local_instants(count):
    """`count` local clock times, 8 h 53 min 17 s apart, from 1990 September 15, 20:00."""
    start = datetime.datetime(1990, 9, 15, 20, 0, 0)
    return [start + i * datetime.timedelta(hours=8, minutes=53, seconds=17) for i in range(count)]


def pyephem_loop_seconds(instants_ut):
    """One Python loop of PyEphem's Jupiter over the instants, reading what jupiter
    reports: both central meridians, size, phase, magnitude and the position."""
    jupiter = ephem.Jupiter()
    sink = 0.0
    start = time.perf_counter()
    for instant in instants_ut:
        jupiter.compute(instant)
        sink += (jupiter.cmlI + jupiter.cmlII + jupiter.size + jupiter.phase + jupiter.mag
                 + jupiter.ra + jupiter.dec + jupiter.earth_distance + jupiter.sun_distance)
    seconds = time.perf_counter() - start
    if sink != sink:
        raise SystemExit("PyEphem gave no numbers")
    return seconds


def piped_run_seconds(program, directory, local):
    """One jupiter process answering a date per cycle, from its start to its end."""
    answers = [b"\n\n"]  # the continue question and the settings, accepted
    for i, t in enumerate(local):
        if i:
            answers.append(b"Y\n")
        answers.append(f"n\n{t.year},{t.month},{t.day}\nn\n{t.hour},{t.minute},{t.second}\n".encode())
    answers.append(b"N\n")
    start = time.perf_counter()
    done = subprocess.run([program], input=b"".join(answers), stdout=subprocess.PIPE, cwd=directory, check=True)
    seconds = time.perf_counter() - start
    reports = done.stdout.count(REPORT_LINE)
    if reports != len(local):
        raise SystemExit(f"jupiter wrote {reports} reports for {len(local)} dates")
    return seconds


def seconds_to_first_prompt(command, directory, prompt, answer=b""):
    """From the start of the process to the arrival of `prompt` on its output;
    then `answer` ends it."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, cwd=directory)
    seen = b""
    while prompt not in seen:
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            raise SystemExit(f"{command[0]} ended before its prompt")
        seen += chunk
    seconds = time.perf_counter() - start
    process.stdin.write(answer)
    process.stdin.close()
    process.wait()
    process.stdout.close()
    return seconds


def loaded_libraries(program, directory, stdin, environment):
    """The shared objects the loader opened for one run (LD_DEBUG=files), the loader itself not counted."""
    trace = os.path.join(directory, "loaded")
    with open(stdin, "rb") as answers:
        subprocess.run([program], stdin=answers, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=directory,
                       env={"PATH": "/usr/bin:/bin", "LD_DEBUG": "files", "LD_DEBUG_OUTPUT": trace, **environment})
    opened = set()
    for path in glob.glob(trace + ".*"):
        with open(path) as lines:
            opened.update(line.split("file=")[1].split()[0] for line in lines if "file=" in line)
        os.remove(path)
    return len(opened)


def main():
    benchmarks = sys.argv[1]
    program = os.path.abspath(sys.argv[2])
    load_at_start = os.getloadavg()[0]
    seconds = benchmark_medians(benchmarks, maths_call_environment(sys.argv[4]))
    with open(sys.argv[4]) as counts:
        floor_calls = json.load(counts)["report"]

    local = local_instants(DATES)
    instants_ut = [ephem.Date(t + datetime.timedelta(hours=TIME_ZONE_HOURS)) for t in local]
    per_instant = [ephem.Date(ephem.Date("1990/9/16 01:00:00") + i * 0.37) for i in range(20000)]
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "JUPITER.cfg"), "wb") as settings:
            settings.write(SETTINGS)
        piped, looped = [], []
        for _ in range(REPEATS):  # alternated, so that both see the same machine
            piped.append(piped_run_seconds(program, directory, local))
            looped.append(pyephem_loop_seconds(instants_ut))
        start_up = [seconds_to_first_prompt([program], directory, FIRST_PROMPT, b"N\n") for _ in range(50)]
        bare_start = [seconds_to_first_prompt(["/bin/echo", "x"], directory, b"x") for _ in range(50)]
        answers = os.path.join(directory, "answers")
        with open(answers, "wb") as file:
            file.write(b"N\n")
        # Standard input no pipe or file, and a desktop named that is not there: the window is tried.
        libraries_piped = loaded_libraries(program, directory, answers, {})
        libraries_window = loaded_libraries(program, directory, "/dev/null", {"DISPLAY": ":987"})
    pyephem_instant = pyephem_loop_seconds(per_instant) / len(per_instant)

    ours = seconds["computation"]
    floor = seconds["mathsLibraryFloor"]
    cycle = seconds["wholeCycle"]
    piped_1000, looped_1000 = statistics.median(piped), statistics.median(looped)
    print("medians of one run:")
    print(f"computation, typed date to every report value: {ours * 1e9:.0f} ns; "
          f"its floor of maths-library calls {floor * 1e9:.0f} ns: {ours / floor:.2f} x the floor")
    print(f"PyEphem's Jupiter with its results read: {pyephem_instant * 1e6:.1f} us per instant: "
          f"{pyephem_instant / ours:.0f} x the computation")
    print(f"report formatting {seconds['reportFormatting'] * 1e6:.1f} us; "
          f"one globe drawn into the screen {seconds['drawDisk'] * 1e6:.1f} us")
    print(f"whole cycle through the piped display, in process: {cycle * 1e6:.1f} us "
          f"({cycle / 20e-6:.2f} x the 20 us goal)")
    print(f"the same cycle, then the screen's pixels asked for: {seconds['wholeCycleThenPixels'] * 1e6:.1f} us")
    print(f"{DATES} dates piped through one jupiter process, start to end: {piped_1000 * 1e3:.1f} ms; "
          f"PyEphem's loop over the same instants: {looped_1000 * 1e3:.1f} ms: "
          f"jupiter {looped_1000 / piped_1000:.2f} x as fast (goal 3)")
    print(f"start of a piped run to its first prompt: {statistics.median(start_up) * 1e3:.2f} ms "
          f"(starting /bin/echo to its output: {statistics.median(bare_start) * 1e3:.2f} ms)")
    print(f"shared libraries loaded: {libraries_piped} by a piped run, {libraries_window} by a run that tries the window")

    figures = {
        "cores": os.cpu_count(), "load_average": load_at_start, "date": datetime.date.today().isoformat(),
        "repetitions": REPEATS, "dates": DATES,
        "seconds": {"computation": ours, "floor": floor, "pyephem_instant": pyephem_instant,
                    "report_formatting": seconds["reportFormatting"], "globe": seconds["drawDisk"],
                    "cycle": cycle, "cycle_then_pixels": seconds["wholeCycleThenPixels"],
                    "piped_dates": piped_1000, "pyephem_dates": looped_1000,
                    "start_up": statistics.median(start_up), "echo_start_up": statistics.median(bare_start)},
        "ratios_per_run": [looped[i] / piped[i] for i in range(REPEATS)],
        "libraries": {"piped": libraries_piped, "window_tried": libraries_window},
        "floor_calls": floor_calls,
    }
    with open(sys.argv[3], "w") as output:
        json.dump(figures, output, indent=1)


if __name__ == "__main__":
    main()
