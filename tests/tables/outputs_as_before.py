#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every listing in every format, with both position sources, on 1, 2 and 15
threads, byte for byte as the program wrote it before its listings were
computed in blocks on several threads (commit 8b30597): the SHA-256 of each
output is held against outputs_before_threads.sha256, which that program
wrote with --record.

Usage: outputs_as_before.py PATH-TO-JUPITER-TABLES
       outputs_as_before.py --record PATH-TO-THE-EARLIER-JUPITER-TABLES
"""
import hashlib
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, finish  # noqa: E402
from position_sources import has_jpl  # noqa: E402

DIGESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "outputs_before_threads.sha256")
SITE = "--site=52.52,13.405,34"
# A listing of each kind long enough for many blocks, and with what makes a
# block depend on those before it: the sky, --visible, the moons, the zone.
LISTINGS = [
    "--from 2026-12-20T00:00Z --to 2027-01-10T00:00Z --step 7m",
    f"--from 2026-12-20T00:00Z --to 2027-01-03T00:00Z --step 7m --columns all {SITE} --moons",
    f"--from 2026-12-20T00:00Z --to 2027-01-10T00:00Z --step 7m --visible {SITE} "
    "--columns utc,cm2,alt,az,sun_alt,ra,dec,elongation",
    f"--from 2026-12-20T00:00Z --to 2027-01-10T00:00Z --step 7m --visible {SITE} --columns utc,alt "
    "--zone Europe/Berlin",
    "--from 2026-12-24T00:00:00.250Z --to 2026-12-26T00:00Z --step 1.5s --columns utc,cm1,cm2",
    "--transit 62 --from 2026-01-01T00:00Z --to 2027-01-01T00:00Z",
    f"--transit 62 --system I --drift 1.5 --epoch 2026-06-01T00:00Z --from 2026-01-01T00:00Z "
    f"--to 2026-06-01T00:00Z --visible {SITE}",
    f"--transit 62 --from 2026-01-01T00:00Z --to 2027-01-01T00:00Z {SITE} --columns utc,alt,az,sun_alt,ra",
    "--events --from 2026-12-01T00:00Z --to 2027-01-15T00:00Z",
    f"--events --from 2026-12-01T00:00Z --to 2027-01-15T00:00Z --visible {SITE} "
    "--columns utc,moon,event,visible,moon_source,position_source",
    f"--nights {SITE} --from 2026-12-01 --to 2027-02-15",
    f"--nights {SITE} --from 2026-12-01 --to 2027-02-15 --visible --zone Europe/Berlin",
    f"--at 2026-12-24T00:00Z --columns all {SITE}",
]
FORMATS = ["", "--csv", "--json"]
THREADS = ["1", "2", "15"]


def digest(program, arguments, threads=None):
    environment = dict(os.environ)
    environment.pop("JUPITER_THREADS", None)
    if threads:
        environment["JUPITER_THREADS"] = threads
    result = subprocess.run([program, *arguments], capture_output=True, env=environment, timeout=300)
    if result.returncode != 0:
        raise SystemExit(f"{' '.join(arguments)}: status {result.returncode}: {result.stderr.decode()}")
    return hashlib.sha256(result.stdout).hexdigest()


def cases(program):
    for source in ["short", "jpl"] if has_jpl(program) else ["short"]:
        for listing in LISTINGS:
            for output_format in FORMATS:
                yield source, f"--ephemeris {source} {listing} {output_format}".strip()


def main():
    if sys.argv[1] == "--record":
        with open(DIGESTS, "w") as out:
            for _, command in cases(sys.argv[2]):
                out.write(f"{digest(sys.argv[2], command.split())}  {command}\n")
        return 0
    program = sys.argv[1]
    with open(DIGESTS) as recorded:
        before = dict(reversed(line.rstrip("\n").split("  ", 1)) for line in recorded)
    compared = 0
    for _, command in cases(program):
        check(command in before, f"no digest recorded for {command}")
        for threads in THREADS if command in before else []:
            compared += 1
            check(digest(program, command.split(), threads) == before[command], f"on {threads} threads: {command}")
    return finish(f"{compared} outputs compared with those before the blocks")


if __name__ == "__main__":
    sys.exit(main())
