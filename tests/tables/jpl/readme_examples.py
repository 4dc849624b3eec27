#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the README's jupiter-tables examples that show their output, and
checks that the built program prints what the README shows. A shown output
that ends in a line "..." is the start of what the program prints.

The examples run with the default position source, JPL's ephemerides, as a
reader's copy of them would.

Usage: readme_examples.py PATH-TO-JUPITER-TABLES PATH-TO-README
"""
import re
import shlex
import subprocess
import sys

# A code block of one command, then a code block of what it prints.
EXAMPLE = re.compile(r"```\n(jupiter-tables [^`]*?)\n```\n```\n(.*?)\n```", re.S)


def main():
    program, readme = sys.argv[1:3]
    with open(readme, encoding="utf-8") as file:
        examples = EXAMPLE.findall(file.read())
    failures = []
    for command, shown in examples:
        arguments = shlex.split(command.replace("\\\n", " "))[1:]
        printed = subprocess.run([program, *arguments], capture_output=True, text=True, timeout=60).stdout
        expected = shown.split("\n")
        lines = printed.rstrip("\n").split("\n")
        if expected[-1] == "...":
            expected, lines = expected[:-1], lines[:len(expected) - 1]
        if lines != expected:
            failures.append(f"{command}\nprints\n" + "\n".join(lines) + "\nwhere the README shows\n" +
                            "\n".join(expected))
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(examples)} examples with their output, {len(failures)} differ")
    return 1 if failures or not examples else 0


if __name__ == "__main__":
    sys.exit(main())
