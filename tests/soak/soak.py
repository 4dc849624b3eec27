#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Soak: 2000 cycles of the same date in one piped run.

Every report must equal the first, and the process's peak memory (VmHWM)
after 2000 cycles must lie within 1 MB of its peak after 100 cycles.

Usage: soak.py PATH-TO-JUPITER
"""
import os
import subprocess
import sys
import tempfile
import threading

REPORT_START = " " * 25 + "PHYSICAL EPHEMERIS OF JUPITER\n"
REPORT_END = "** ANOTHER DATE (Y/N) **? "
CYCLE = "n\n1990,9,15\nn\n20,0,0\n"
ALLOWED_GROWTH_KB = 1024


class Transcript:
    """Reads the program's output as it comes and counts the finished reports."""

    def __init__(self, stream):
        self.text = []
        self.reports = 0
        self.changed = threading.Condition()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        pending = ""  # text after the last report's end, which may hold the start of the next
        for chunk in iter(lambda: os.read(stream.fileno(), 65536).decode(), ""):
            with self.changed:
                self.text.append(chunk)
                pending += chunk
                self.reports += pending.count(REPORT_END)
                pending = pending[pending.rfind(REPORT_END) + len(REPORT_END):] if REPORT_END in pending else pending
                self.changed.notify_all()

    def wait_for(self, reports):
        with self.changed:
            if not self.changed.wait_for(lambda: self.reports >= reports, timeout=120):
                raise SystemExit(f"only {self.reports} reports arrived")


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise SystemExit("no VmHWM")


def reports(transcript):
    found = []
    position = transcript.find(REPORT_START)
    while position >= 0:
        end = transcript.index(REPORT_END, position)
        found.append(transcript[position:end])
        position = transcript.find(REPORT_START, end)
    return found


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "JUPITER.cfg"), "wb") as settings:
            settings.write(b"Soak\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n")
        process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, cwd=directory)
        transcript = Transcript(process.stdout)
        process.stdin.write(b"\n\n" + CYCLE.encode() + ("Y\n" + CYCLE).encode() * 99)
        process.stdin.flush()
        transcript.wait_for(100)
        peak_100 = peak_memory_kb(process.pid)
        process.stdin.write(("Y\n" + CYCLE).encode() * 1900)
        process.stdin.flush()
        transcript.wait_for(2000)
        peak_2000 = peak_memory_kb(process.pid)
        process.stdin.write(b"N\n")
        process.stdin.close()
        status = process.wait()
    found = reports("".join(transcript.text))
    if status != 0 or len(found) != 2000:
        raise SystemExit(f"status {status}, {len(found)} reports")
    differing = sum(1 for report in found if report != found[0])
    print(f"2000 cycles: {differing} reports differ from the first; "
          f"peak memory {peak_100} kB after 100 cycles, {peak_2000} kB after 2000")
    return 1 if differing or peak_2000 - peak_100 > ALLOWED_GROWTH_KB else 0


if __name__ == "__main__":
    sys.exit(main())
