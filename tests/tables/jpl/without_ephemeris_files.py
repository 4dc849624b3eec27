#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""jupiter-tables --ephemeris jpl where the ephemeris files are not all there.

The Swiss Ephemeris reads the folder named by SE_EPHE_PATH in place of
Debian's. With no files the library's analytical theory (S. L. Moshier's)
answers the planets; with the planets' file alone (swe-basic-data without
swe-sat-data) JPL's DE431 answers, but for Jupiter's system barycentre rather
than its centre of body. Either way the run succeeds as before, says in
position_source what answered, and comes close to the full answer.

Usage: without_ephemeris_files.py PATH-TO-JUPITER-TABLES
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from checks import check, finish  # noqa: E402

DEBIAN_FILES = "/usr/share/libswe/ephe"
# Eleven instants 1900-2100; and the quantities compared, with their bounds.
SPAN = ["--from", "1900-01-01T00:00Z", "--to", "2100-01-02T00:00Z", "--step", "7305d"]
ANGLES = ["cm1", "cm2", "cm3", "pa", "de", "ds"]


def run(program, files_path):
    environment = dict(os.environ)
    if files_path is None:
        environment.pop("SE_EPHE_PATH", None)
    else:
        environment["SE_EPHE_PATH"] = files_path
    result = subprocess.run([program, "--ephemeris", "jpl", *SPAN, "--json"], capture_output=True, text=True,
                            env=environment, timeout=60)
    check(result.returncode == 0 and result.stderr == "",
          f"SE_EPHE_PATH={files_path}: status {result.returncode}, {result.stderr!r}")
    return json.loads(result.stdout) if result.returncode == 0 else []


def largest_differences(rows, full):
    """The largest difference from the full answer: angles in arcseconds, the distance in AU."""
    angles = max(abs((row[name] - ref[name] + 180) % 360 - 180) * 3600 for row, ref in zip(rows, full)
                 for name in ANGLES)
    distance = max(abs(row["distance"] - ref["distance"]) for row, ref in zip(rows, full))
    return angles, distance


def main():
    program = os.path.abspath(sys.argv[1])
    full = run(program, None)
    check(len(full) == 11 and {row["position_source"] for row in full} == {"de431"},
          f"with Debian's files: {len(full)} rows, not all from de431")
    with tempfile.TemporaryDirectory() as empty, tempfile.TemporaryDirectory() as planets_only:
        os.symlink(os.path.join(DEBIAN_FILES, "sepl_18.se1"), os.path.join(planets_only, "sepl_18.se1"))
        # Moshier's theory is some 1" from DE431 in direction, 1e-5 AU in
        # distance; the barycentre is 1.4e-6 AU (0.06") from the centre of body.
        cases = [(empty, "moshier", 1.5, 1.5e-5), (os.path.join(empty, "nowhere"), "moshier", 1.5, 1.5e-5),
                 (planets_only, "de431-barycentre", 0.15, 2e-6)]
        for path, source, angle_bound, distance_bound in cases:
            rows = run(program, path)
            if len(rows) != len(full):
                check(False, f"SE_EPHE_PATH={path}: {len(rows)} rows")
                continue
            sources = {row["position_source"] for row in rows}
            check(sources == {source}, f"SE_EPHE_PATH={path}: position_source {sources}, not {source}")
            angles, distance = largest_differences(rows, full)
            print(f"{source} (SE_EPHE_PATH={path}): {', '.join(ANGLES)} within {angles:.2f} arcsec, distance within "
                  f"{distance:.1e} AU of the full answer")
            check(angles <= angle_bound and distance <= distance_bound,
                  f"{source}: {angles:.2f} arcsec and {distance:.1e} AU from the full answer")
    return finish()


if __name__ == "__main__":
    sys.exit(main())
