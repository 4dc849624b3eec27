# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of a test or bench script: each failed one is kept with its
message, and the run ends by printing them and, if the script has one, a
summary."""

FAILURES = []


def fail(message):
    FAILURES.append(message)


def check(condition, message):
    if not condition:
        fail(message)


def finish(summary=None):
    """Prints the failures and the summary; the exit status of the run."""
    for failure in FAILURES:
        print("FAIL", failure)
    if summary is not None:
        print(f"{summary}; {len(FAILURES)} failures")
    return 1 if FAILURES else 0
