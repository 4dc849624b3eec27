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
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from checks import check, fail, finish  # noqa: E402

# A code block of one command, then a code block of what it prints.
EXAMPLE = re.compile(r"```\n(jupiter-tables [^`]*?)\n```\n```\n(.*?)\n```", re.S)


def main():
    program, readme = sys.argv[1:3]
    with open(readme, encoding="utf-8") as file:
        examples = EXAMPLE.findall(file.read())
    check(examples, "the README shows no example with its output")
    for command, shown in examples:
        arguments = shlex.split(command.replace("\\\n", " "))[1:]
        printed = subprocess.run([program, *arguments], capture_output=True, text=True, timeout=60).stdout
        expected = shown.split("\n")
        lines = printed.rstrip("\n").split("\n")
        if expected[-1] == "...":
            expected, lines = expected[:-1], lines[:len(expected) - 1]
        if lines != expected:
            fail(f"{command}\nprints\n" + "\n".join(lines) + "\nwhere the README shows\n" +
                 "\n".join(expected))
    return finish(f"{len(examples)} examples with their output")


if __name__ == "__main__":
    sys.exit(main())
