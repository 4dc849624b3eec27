# SPDX-License-Identifier: GPL-3.0-or-later
"""Which position sources a built jupiter-tables offers."""
import subprocess


def has_jpl(program):
    """Whether jupiter-tables was built with JPL's ephemerides: asked for them, it answers with nothing on
    standard error."""
    return subprocess.run([program, "--ephemeris", "jpl", "--at", "now"], capture_output=True, text=True).stderr == ""
