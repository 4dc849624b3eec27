#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the figures that `make bench` measured into the README.

Each figure of the README that a run measures stands in a block between the
marker lines of the script that measured it (tests/support/readme_tables.py),
which this script writes anew from FIGURES/NAME.json:

- speed: bench/time_pyephem.py (the computation, the piped cycle, a thousand
  dates against PyEphem, the start-up and the libraries it loads);
- memory: bench/peak_memory.py (the hostile runs' peak memory);
- accuracy: tests/accuracy/compare_with_ephem.py --figures (the report
  against PyEphem).

Usage: write_readme_figures.py README.md FIGURES-FOLDER
"""
import json
import os
import sys
import textwrap

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from readme_tables import write_table  # noqa: E402
from timing import mix_in_words  # noqa: E402

WIDTH = 100  # the README's line length, for the sentences above the tables


def machine(figures):
    return (f"on {figures['date']} on this project's build machine ({figures['cores']} cores shared with other "
            f"work, load average {figures['load_average']:.1f} at the start)")


def duration(seconds):
    for unit, scale, digits in (("ms", 1e-3, 2), ("µs", 1e-6, 1), ("ns", 1e-9, 0)):
        if seconds >= scale:
            return f"{seconds / scale:.{digits}f} {unit}"
    return f"{seconds / 1e-9:.1f} ns"


def speed(figures):
    s = figures["seconds"]
    ratios = figures["ratios_per_run"]
    libraries = figures["libraries"]
    rows = [
        ("the computation, typed date to every report value", duration(s["computation"]),
         f"{s['computation'] / s['floor']:.2f} × its floor"),
        (f"its floor: the maths-library calls the optimised computation makes ({mix_in_words(figures['floor_calls'])})",
         duration(s["floor"]), ""),
        ("PyEphem's Jupiter for one instant, its results read (both meridians, size, phase, magnitude, position)",
         duration(s["pyephem_instant"]), f"{s['pyephem_instant'] / s['computation']:.0f} × the computation"),
        ("the report's formatting", duration(s["report_formatting"]), ""),
        ("one globe at the default settings, as a cycle draws it", duration(s["globe"]), ""),
        ("a whole cycle through the piped display, in process", duration(s["cycle"]),
         f"{s['cycle'] / 20e-6:.2f} × the goal of 20 µs"),
        ("the same cycle, then the pixels read as the window, PNG and braille read them",
         duration(s["cycle_then_pixels"]), ""),
        (f"{figures['dates']:,} dates piped through one real process, start to end, against PyEphem's Python loop "
         f"over the same instants", f"{duration(s['piped_dates'])} against {duration(s['pyephem_dates'])}",
         f"the program {s['pyephem_dates'] / s['piped_dates']:.2f} × as fast as PyEphem (goal 3 ×); "
         f"{min(ratios):.2f} to {max(ratios):.2f} × in the {len(ratios)} runs"),
        ("start of a piped run to its first prompt", duration(s["start_up"]),
         f"starting `/bin/echo` to its output: {duration(s['echo_start_up'])}"),
        ("shared libraries loaded besides the loader: a piped run, or a terminal run with no desktop named",
         str(libraries["piped"]), f"a run that tries the window: {libraries['window_tried']}"),
    ]
    lines = [*textwrap.wrap(f"Measured by `make bench` {machine(figures)}; the times are medians of "
                            f"{figures['repetitions']} repetitions (the start-up, of 50).", WIDTH), "",
             "| what is measured | figure | ratio |", "|---|---|---|"]
    lines += [f"| {what} | {figure} | {ratio} |" for what, figure, ratio in rows]
    return lines


def memory(figures):
    cases = figures["peak_memory"]
    lines = [*textwrap.wrap(f"Peak resident memory of the piped display, measured by `make bench` "
                            f"(`bench/peak_memory.py`, the largest of {cases[0]['runs']} runs of each of the cases "
                            f"that `tests/robustness/hostile_runs.py` checks; `VmHWM` while it runs, or `ru_maxrss` "
                            f"after its end; MB = 10⁶ bytes):", WIDTH), "",
             "| input | peak memory |", "|---|---|"]
    lines += [f"| {case['case']} | {case['peak_mb']:.1f} MB |" for case in cases]
    return lines


ACCURACY_ROWS = {
    "System I": ("System I central meridian", "°", 3),
    "System II": ("System II central meridian", "°", 3),
    "P.A.": ("position angle of the axis", "°", 3),
    "Decl. of Earth": ("declination of the Earth", "°", 3),
    "Angular diameter": ("angular diameter (197″ at 1 AU)", "″", 3),
    "Phase": ("phase", "", 4),
    "Magnitude": ("magnitude (printed to 0.1)", "", 3),
}


def accuracy(figures):
    lines = [*textwrap.wrap(f"Measured by `make bench` (the comparison of `make test`, at {figures['instants']} "
                            f"instants from {figures['first_year']} to {figures['last_year']}):", WIDTH), "",
             "| quantity | median error | largest error | bound |", "|---|---|---|---|"]
    for quantity in figures["quantities"]:
        label, unit, digits = ACCURACY_ROWS[quantity["name"]]
        bound = f"{quantity['bound']:g}{unit}"
        if quantity["rounding"]:
            bound += f" beyond the rounding, {quantity['bound'] + quantity['rounding']:g}"
        lines.append(f"| {label} | {quantity['median']:.{digits}f}{unit} | {quantity['largest']:.{digits}f}{unit} "
                     f"| {bound} |")
    return lines


# Each block: the script that measured its figures, and what writes them.
BLOCKS = {"speed": ("bench/time_pyephem.py", speed), "memory": ("bench/peak_memory.py", memory),
          "accuracy": ("tests/accuracy/compare_with_ephem.py", accuracy)}


def main():
    readme_path, folder = sys.argv[1], sys.argv[2]
    for name, (measurer, write) in BLOCKS.items():
        with open(os.path.join(folder, f"{name}.json"), encoding="utf-8") as file:
            figures = json.load(file)
        write_table(readme_path, measurer, "\n".join(["", *write(figures), ""]))
    print(f"{readme_path}: figures written: {', '.join(BLOCKS)}")


if __name__ == "__main__":
    main()
