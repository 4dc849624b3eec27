#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the built jupiter-tables as a script would, and checks it against the
report that jupiter prints for the same instants.

Usage: tables_e2e.py PATH-TO-JUPITER-TABLES PATH-TO-JUPITER SOURCE-DIR
"""
import csv
import io
import json
import os
import re
import resource
import signal
import subprocess
import time
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from piped_report import printed_reports  # noqa: E402
from position_sources import has_jpl  # noqa: E402

FAILURES = []

# The report's rows and the jupiter-tables column each one shows.
REPORT_ROWS = {
    "cm1": "System I", "cm2": "System II", "pa": "P.A.", "de": "Decl. of Earth",
    "diameter": "Angular diameter", "phase": "Phase", "magnitude": "Magnitude",
}

# UT instants (y, m, d, h, mi, s) and TT - UT in seconds: over two centuries,
# the epoch J2000.0 itself, a leap day, and the last second of a day.
INSTANTS = [
    ((1900, 1, 1, 0, 0, 0), -2.7), ((1925, 7, 14, 3, 7, 45), 23.6), ((1957, 10, 4, 19, 26, 24), 32.5),
    ((1972, 1, 1, 0, 0, 1), 42.184), ((1992, 12, 16, 0, 0, 0), 59.0), ((2000, 1, 1, 12, 0, 0), 63.8),
    ((2016, 2, 29, 22, 15, 0), 68.184), ((2026, 12, 23, 21, 30, 0), 69.184), ((2026, 12, 31, 23, 59, 59), 69.184),
    ((2044, 5, 17, 6, 0, 30), 79.0), ((2071, 8, 9, 13, 45, 10), 110.0), ((2099, 12, 31, 18, 0, 0), 200.0),
]


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def tables(program, *arguments):
    return subprocess.run([program, *arguments], capture_output=True, text=True, timeout=60)


def report_values(jupiter, instant, delta_t):
    """The seven printed values of jupiter's report for one UT instant, by column."""
    report = printed_reports(jupiter, [instant], delta_t, "Agreement test")[0]
    return {column: report[label] for column, label in REPORT_ROWS.items()}


def printed(text):
    """A printed number as the report writes it: ".993" and "0.993" are the same digits."""
    return re.sub(r"^(-?)0\.", r"\1.", text)


def agreement_with_the_report(program, jupiter):
    for instant, delta_t in INSTANTS:
        y, m, d, h, mi, s = instant
        at = f"{y:04d}-{m:02d}-{d:02d}T{h:02d}:{mi:02d}:{s:02d}Z"
        result = tables(program, "--ephemeris", "short", "--at", at, "--delta-t", str(delta_t), "--csv", "--columns",
                        ",".join(REPORT_ROWS))
        check(result.returncode == 0, f"--at {at}: status {result.returncode} {result.stderr}")
        row = next(csv.DictReader(io.StringIO(result.stdout, newline="")))
        report = report_values(jupiter, instant, delta_t)
        for name in REPORT_ROWS:
            check(printed(row[name]) == printed(report[name]),
                  f"{at} TT-UT {delta_t}: {name} is {row[name]} here and {report[name]} in the report")


def terrestrial_minus_universal(program):
    cases = [("2017-01-01T00:00Z", 69.184, "leap-seconds"), ("1999-01-01T00:00Z", 64.184, "leap-seconds"),
             ("1960-06-01T00:00Z", None, "espenak-meeus-2006"), ("2045-01-01T00:00Z", None, "espenak-meeus-2006")]
    for at, seconds, source in cases:
        row = json.loads(tables(program, "--at", at, "--json").stdout)[0]
        check(row["delta_t_source"] == source, f"{at}: TT - UT from {row['delta_t_source']}, not {source}")
        if seconds is not None:
            check(abs(row["delta_t"] - seconds) < 1e-9, f"{at}: TT - UT {row['delta_t']}, not {seconds}")
    # June 1 is day 152 of the leap year 1960: t = 10.415 years from 1950 in
    # the 1941-1961 polynomial.
    t = 1960 + 152 / 366 - 1950
    model = 29.07 + 0.407 * t - t * t / 233 + t ** 3 / 2547
    row = json.loads(tables(program, "--at", "1960-06-01T00:00Z", "--json").stdout)[0]
    check(abs(row["delta_t"] - model) < 1e-9, f"1960: TT - UT {row['delta_t']}, not the model's {model}")
    given = json.loads(tables(program, "--at", "2017-01-01T00:00Z", "--delta-t", "70.5", "--json").stdout)[0]
    check(given["delta_t"] == 70.5 and given["delta_t_source"] == "given", f"--delta-t ignored: {given}")
    # The text table says where the value came from too.
    check("leap-seconds" in tables(program, "--at", "2017-01-01T00:00Z").stdout, "text without the source")


def formats(program):
    span = ["--from", "2026-12-23T18:00Z", "--to", "2026-12-24T06:00Z", "--step", "30m"]
    rows = json.loads(tables(program, *span, "--json").stdout)
    check(len(rows) == 25, f"{len(rows)} JSON rows, not 25")
    keys = ["utc", "delta_t", "delta_t_source", "position_source", "cm1", "cm2", "cm3", "cm1_lit", "cm2_lit", "cm3_lit", "pa", "de",
            "ds", "diameter", "phase", "phase_angle", "magnitude", "distance", "light_time"]
    check(list(rows[0]) == keys, f"JSON keys {list(rows[0])}")
    raw = subprocess.run([program, *span, "--csv"], capture_output=True, timeout=60).stdout.decode()
    check(raw.count("\r\n") == 26 and "\n" not in raw.replace("\r\n", ""), "CSV lines do not end in CRLF")
    table = list(csv.reader(io.StringIO(raw, newline="")))
    check(table[0] == keys and len(table) == 26, f"CSV header {table[0]}, {len(table)} rows")
    for json_row, csv_row in zip(rows, table[1:]):
        check(json_row["utc"] == csv_row[0], f"CSV and JSON differ at {csv_row[0]}")
        check(abs(json_row["cm2_lit"] - float(csv_row[keys.index("cm2_lit")])) <= 0.005 + 1e-9, f"cm2_lit rounded wrongly at {csv_row[0]}")
    text = tables(program, *span).stdout.splitlines()
    check(text[0].split() == keys and len(text) == 26, f"text header {text[0]}")


def transits(program):
    # The Great Red Spot's transits in a week, drifting by 1.5 degrees per 30 days.
    result = tables(program, "--transit", "62", "--system", "II", "--drift", "1.5", "--epoch", "2026-12-01T00:00Z",
                    "--from", "2026-12-21T00:00Z", "--to", "2026-12-28T00:00Z", "--json")
    check(result.returncode == 0, f"transits: status {result.returncode} {result.stderr}")
    rows = json.loads(result.stdout)
    check(16 <= len(rows) <= 18, f"{len(rows)} transits in a week")
    for row in rows:
        # The meridian printed to hundredths, at the listed whole second.
        offset = (row["cm2"] - row["longitude"] + 180) % 360 - 180
        check(abs(offset) <= 0.0101, f"transit at {row['utc']}: cm2 {row['cm2']}, longitude {row['longitude']}")
        check(row["system"] == "II", f"system {row['system']}")
    # 20 to 27 days after the epoch: 1.0 to 1.35 degrees further on.
    check(all(63.0 <= row["longitude"] <= 63.35 for row in rows), "the longitude did not drift as asked")


def refusals(program):
    for arguments, message in [(["--at", "2026-12-23T21:30"], "no zone"), (["--columns", "cm4"], "unknown column"),
                               (["--from", "2026-12-24T00:00Z", "--to", "2026-12-23T00:00Z"], "before"),
                               (["--transit", "nan", "--from", "now", "--to", "now"], "finite")]:
        result = tables(program, *arguments)
        check(result.returncode == 2 and result.stdout == "" and message in result.stderr,
              f"{arguments}: status {result.returncode}, stdout {result.stdout!r}, stderr {result.stderr!r}")
    check(tables(program, "--help").returncode == 0, "--help failed")
    # Output that cannot be written ends with status 1.
    with open("/dev/full", "w") as full:
        status = subprocess.run([program, "--at", "now"], stdout=full, stderr=subprocess.PIPE, timeout=60).returncode
    check(status == 1, f"writing to /dev/full: status {status}")
    with open("/dev/full", "w") as full:
        result = subprocess.run([program, "--at", "now"], stdout=full, stderr=subprocess.PIPE, text=True, timeout=60)
    check(result.stderr == "jupiter-tables: cannot write the output: No space left on device\n",
          f"writing to /dev/full: {result.stderr!r}")


def interrupts(program, threads):
    """A signal while a slow reader takes a long table: whole rows, then 128 + the signal."""
    trials = 0
    for signal_number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP) * 10:
        process = subprocess.Popen([program, "--from", "2026-01-01T00:00Z", "--to", "2026-12-31T00:00Z", "--step",
                                    "1m", "--csv", *threads], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        received = process.stdout.read(30000 + 997 * trials)  # the writer now waits for the reader
        time.sleep(0.01)
        process.send_signal(signal_number)
        while True:
            chunk = process.stdout.read1(4096)
            if not chunk:
                break
            received += chunk
            time.sleep(0.001)
        status = process.wait(timeout=60)
        process.stderr.close()
        process.stdout.close()
        trials += 1
        check(status == 128 + signal_number, f"signal {signal_number}: status {status}")
        check(received.endswith(b"\r\n"), f"signal {signal_number}: ends in {received[-60:]!r}")
        rows = received.split(b"\r\n")
        fields = rows[0].count(b",")
        whole = re.compile(rb"\d{4}-\d\d-\d\dT\d\d:\d\d:00Z,([^,]+,){%d}\d+\.\d\d" % (fields - 1))
        cut = [row for row in rows[1:-1] if not whole.fullmatch(row)]
        check(not cut, f"signal {signal_number}: rows cut short: {cut[:2]}")


def too_many_open_files(program):
    """Threads that cannot all open the ephemeris files: status 1 and the reason after whole rows, never
    rows from another source than the main thread's."""
    if not has_jpl(program):
        return  # built without the precise ephemeris
    if os.environ.get("JUPITER_SANITIZED") in ("1", "ON", "TRUE", "true"):
        return  # the sanitizers' runtime needs descriptors of its own to check memory, and errs without them
    # Eight descriptors: the three standard streams and the main thread's files, with no room for a
    # worker's, so that every worker fails however the threads are scheduled (with room for some workers
    # and not others, a listing could end before any of the others had started).
    result = subprocess.run([program, "--from", "2026-01-01T00:00Z", "--to", "2026-12-31T23:59Z", "--step", "1m",
                             "--csv", "--columns", "utc,position_source", "--threads", "4"],
                            capture_output=True, text=True, timeout=120,
                            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (8, 8)))
    sources = {line.split(",")[1] for line in result.stdout.splitlines()[1:]}
    check(result.returncode == 1 and "could not open the ephemeris files" in result.stderr,
          f"too many open files: status {result.returncode}, {result.stderr!r}")
    check(sources <= {"de431"}, f"too many open files: rows from {sources}")


def version(program, source):
    """--version, the man page and the project name the same version."""
    with open(os.path.join(source, "CMakeLists.txt")) as cmake:
        project = re.search(r"project\(jupiter VERSION ([0-9.]+)", cmake.read()).group(1)
    with open(os.path.join(source, "man", "jupiter-tables.1")) as page:
        man = re.search(r'^\.TH JUPITER-TABLES 1 \S+ "jupiter ([0-9.]+)"', page.read(), re.M).group(1)
    printed_version = tables(program, "--version").stdout
    check(printed_version == f"jupiter-tables {project}\n" and man == project,
          f"versions: --version {printed_version!r}, man page {man}, project {project}")


def main():
    program, jupiter, source = (os.path.abspath(path) for path in sys.argv[1:4])
    agreement_with_the_report(program, jupiter)
    terrestrial_minus_universal(program)
    formats(program)
    transits(program)
    refusals(program)
    interrupts(program, [])  # on every core
    interrupts(program, ["--threads", "4"])
    too_many_open_files(program)
    version(program, source)
    for failure in FAILURES:
        print("FAIL", failure)
    print(f"{len(INSTANTS)} instants agree with the report; {len(FAILURES)} failures")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
