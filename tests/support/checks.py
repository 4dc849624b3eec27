# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks of a test script: each failed one is kept with its message,
and the run ends by printing them and a summary."""

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def finish(summary):
    """Prints the failures and the summary; the exit status of the run."""
    for failure in FAILURES:
        print("FAIL", failure)
    print(f"{summary}; {len(FAILURES)} failures")
    return 1 if FAILURES else 0
