#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ctrl-C in a piped run: SIGINT to the running program while it waits for an
answer on a pipe that stays open ends it with status 130 (128 + SIGINT), both
at the first question and at the another-date question after a report.

Usage: ctrl_c_in_piped_run.py PATH-TO-JUPITER
"""
import os
import selectors
import signal
import subprocess
import sys
import tempfile
import time

# read(0, ...), or poll/ppoll, in which the program waits for standard input to become readable.
READ_SYSCALL = {"x86_64": 0, "aarch64": 63}[os.uname().machine]
POLL_SYSCALLS = {"x86_64": {7, 271}, "aarch64": {73}}[os.uname().machine]
SETTINGS = b"Interrupt test\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n"


def wait_for(process, text, seconds=10):
    """Reads the program's output until `text` has appeared in it."""
    seen = b""
    selector = selectors.DefaultSelector()
    selector.register(process.stdout, selectors.EVENT_READ)
    deadline = time.monotonic() + seconds
    while text not in seen:
        if not selector.select(max(0.0, deadline - time.monotonic())):
            raise RuntimeError(f"never saw {text!r}; output so far: {seen[-400:]!r}")
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            raise RuntimeError(f"output ended before {text!r}; status {process.wait()}")
        seen += chunk


def wait_until_reading_standard_input(pid, seconds=10):
    """Waits until the program is blocked waiting for standard input: in
    read(0, ...), or in poll for it to become readable."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            with open(f"/proc/{pid}/syscall") as syscall:
                fields = syscall.read().split()
        except OSError:
            fields = []
        if fields[:2] == [str(READ_SYSCALL), "0x0"] or (fields and fields[0] in map(str, POLL_SYSCALLS)):
            return
        time.sleep(0.01)
    raise RuntimeError("the program never waited on standard input")


def ctrl_c_at_its_default():
    # Started from a script's background job, this test would hand the program
    # an ignored SIGINT, which the program keeps.
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def status_after_ctrl_c(program, answers, question):
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "JUPITER.cfg"), "wb") as settings:
            settings.write(SETTINGS)
        process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, cwd=directory, preexec_fn=ctrl_c_at_its_default)
        try:
            process.stdin.write(answers)
            process.stdin.flush()  # the pipe stays open: the program waits at `question`
            wait_for(process, question)
            wait_until_reading_standard_input(process.pid)
            process.send_signal(signal.SIGINT)
            return process.wait(timeout=10)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    cases = [
        ("the continue question", b"", b"DO YOU WANT TO CONTINUE (Y/N)? "),
        ("the another-date question", b"\n\nn\n1990,9,15\nn\n20,0,0\n", b"** ANOTHER DATE (Y/N) **? "),
    ]
    failed = 0
    for name, answers, question in cases:
        status = status_after_ctrl_c(program, answers, question)
        print(f"Ctrl-C at {name}: status {status}")
        if status != 130:
            print("FAIL: expected 130")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
