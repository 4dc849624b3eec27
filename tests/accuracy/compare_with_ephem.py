#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares jupiter's report with an independent ephemeris.

Drives the program through its piped display for instants spread over
1900-2100 and checks the printed System I and II central meridians, the
position angle of the axis, the declination of the Earth, the diameter and the
phase against values formed from PyEphem (VSOP87 positions): Jupiter's
light-time-corrected direction, the IAU pole, and the IAU System I and II
rotation (W = 67.1 + 877.900 d, W = 43.3 + 870.270 d, and System III's
W = 284.95 + 870.536 d for jupiter-tables) at the light-retarded
instant in Terrestrial Time. PyEphem's own cmlI/cmlII take UT as their time
argument and are not used. The magnitude is held against the law of Mallama
and Hilton (2018) evaluated on PyEphem's r, Delta and phase angle: PyEphem's
own magnitude follows an older law.

With --figures, the median and largest errors also go to OUTPUT.json, from
which `make bench` writes the README's accuracy table.

Usage: compare_with_ephem.py PATH-TO-JUPITER [--figures OUTPUT.json]
"""
import json
import math
import os
import random
import sys

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from piped_report import REPORT_PATTERNS, printed_reports  # noqa: E402

GROUPS = 60             # processes, each covering a few weeks
CYCLES_PER_GROUP = 5    # dates per process, answered "Y" to another date
LIGHT_DAYS_PER_AU = 149597870.7 / 299792.458 / 86400
DIAMETER_AT_ONE_AU = 197.0  # arc seconds, the program's scale

TOLERANCE = {
    "System I": 0.3, "System II": 0.3, "P.A.": 0.1, "Decl. of Earth": 0.05,
    "Angular diameter": 0.15, "Phase": 0.001, "Magnitude": 0.02,
}
# The magnitude is printed to a tenth: its bound is what the unrounded value
# may be off beyond the half tenth of the rounding.
ROUNDING = {"Magnitude": 0.05}

PATTERNS = REPORT_PATTERNS


def jupiter_magnitude(r, delta, phase_angle):
    """V of A. Mallama and J. L. Hilton, Astronomy and Computing 25, 10 (2018), i in degrees up to 12."""
    return 5 * math.log10(r * delta) - 9.395 - 3.7e-4 * phase_angle + 6.16e-4 * phase_angle ** 2


def angle_difference(a, b):
    return (a - b + 180.0) % 360.0 - 180.0


def jupiter_direction(date, epoch):
    """Jupiter's astrometric direction (light time applied) in radians, and its distance in AU."""
    jupiter = ephem.Jupiter()
    jupiter.compute(date, epoch=epoch)
    return float(jupiter.a_ra), float(jupiter.a_dec), jupiter


def truth(instant):
    """The reference values for a UT instant given as (y, m, d, h, mi, s)."""
    date = ephem.Date(instant)
    ra, dec, jupiter = jupiter_direction(date, ephem.J2000)
    delta = jupiter.earth_distance
    delta_t = ephem.delta_t(date)
    d = ephem.julian_date(date) + delta_t / 86400.0 - delta * LIGHT_DAYS_PER_AU - 2451545.0
    t = d / 36525.0
    # The IAU rotation angle W counts from the node of Jupiter's equator on the
    # J2000 equator, so the meridians are formed in that frame.
    a0, d0 = math.radians(268.05 - 0.009 * t), math.radians(64.49 + 0.003 * t)
    num = math.sin(d0) * math.cos(dec) * math.cos(a0 - ra) - math.cos(d0) * math.sin(dec)
    den = math.cos(dec) * math.sin(a0 - ra)
    node = math.degrees(math.atan2(num, den))
    s = -math.sin(d0) * math.sin(dec) - math.cos(d0) * math.cos(dec) * math.cos(a0 - ra)
    # The position angle is counted from the north of the mean equator of date:
    # Jupiter and the pole both referred to it.
    ra_date, dec_date, _ = jupiter_direction(date, date)
    pole = ephem.Equatorial(ephem.Equatorial(a0, d0, epoch=ephem.J2000), epoch=date)
    p0, q0 = float(pole.ra), float(pole.dec)
    sun = ephem.Sun()
    sun.compute(date)
    r, big_r = jupiter.sun_distance, sun.earth_distance
    phase_angle = math.degrees(math.acos((r * r + delta * delta - big_r * big_r) / (2 * r * delta)))
    pa = math.degrees(math.atan2(math.cos(q0) * math.sin(p0 - ra_date),
                                 math.sin(q0) * math.cos(dec_date)
                                 - math.cos(q0) * math.sin(dec_date) * math.cos(p0 - ra_date)))
    return {
        "System I": (67.1 + 877.900 * d - node) % 360.0,
        "System II": (43.3 + 870.270 * d - node) % 360.0,
        "System III": (284.95 + 870.536 * d - node) % 360.0,
        "P.A.": pa % 360.0,
        "Decl. of Earth": math.degrees(math.asin(s)),
        "Angular diameter": DIAMETER_AT_ONE_AU / delta,
        "Phase": jupiter.phase / 100.0,
        "Magnitude": jupiter_magnitude(r, delta, phase_angle),
    }, delta_t


def group_instants(rng, group):
    start = 1900.0 + 200.0 * group / GROUPS
    instants = []
    for _ in range(CYCLES_PER_GROUP):
        year_fraction = start + rng.uniform(0, 0.08)
        base = ephem.Date(f"{int(year_fraction)}/1/1") + (year_fraction % 1) * 365.25
        y, m, dd, h, mi, s = ephem.Date(base).tuple()
        instants.append((y, m, int(dd), h, mi, int(s)))
    return instants


def run_group(program, instants, delta_t):
    return [{label: float(text) for label, text in report.items()}
            for report in printed_reports(program, instants, delta_t, "Accuracy test")]


def main():
    program = os.path.abspath(sys.argv[1])
    rng = random.Random(1979)
    largest = {name: (0.0, None) for name in PATTERNS}
    errors = {name: [] for name in PATTERNS}
    count = 0
    for group in range(GROUPS):
        instants = group_instants(rng, group)
        delta_t = truth(instants[0])[1]
        for instant, printed in zip(instants, run_group(program, instants, delta_t)):
            expected, _ = truth(instant)
            for name in PATTERNS:
                if name in ("System I", "System II", "P.A."):
                    error = abs(angle_difference(printed[name], expected[name]))
                else:
                    error = abs(printed[name] - expected[name])
                errors[name].append(error)
                if error > largest[name][0]:
                    largest[name] = (error, instant)
            count += 1
    failed = [name for name in PATTERNS if largest[name][0] - ROUNDING.get(name, 0) > TOLERANCE[name]]
    summary = ", ".join(f"{name} {largest[name][0]:.4f}" for name in PATTERNS)
    medians = ", ".join(f"{name} {sorted(errors[name])[len(errors[name]) // 2]:.4f}" for name in PATTERNS)
    print(f"{count} instants 1900-2100, largest errors: {summary}; median errors: {medians}")
    for name in failed:
        print(f"FAIL {name}: {largest[name][0]:.4f} > {TOLERANCE[name] + ROUNDING.get(name, 0)}"
              f" at {largest[name][1]} UT")
    if sys.argv[2:3] == ["--figures"]:
        with open(sys.argv[3], "w") as output:
            json.dump({"instants": count, "first_year": 1900, "last_year": 2100, "quantities": [
                {"name": name, "median": sorted(errors[name])[len(errors[name]) // 2], "largest": largest[name][0],
                 "bound": TOLERANCE[name], "rounding": ROUNDING.get(name, 0)} for name in PATTERNS]}, output, indent=1)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
