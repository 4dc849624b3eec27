# SPDX-License-Identifier: GPL-3.0-or-later
"""The report of the built jupiter, driven through its piped display: the
dates typed at their questions in one run, with a settings file of time zone 0
and the given ET - UT, and the seven printed values read back as texts."""
import os
import re
import subprocess
import tempfile

# The report's rows, by the label each carries.
REPORT_PATTERNS = {
    "System I": r"System I  meridian: *(\S+)",
    "System II": r"System II meridian: *(\S+)",
    "P.A.": r"P\.A\. of axis: *(\S+)",
    "Decl. of Earth": r"Decl\. of Earth: *(\S+)",
    "Angular diameter": r"Angular diameter: *(\S+)",
    "Phase": r"Phase: *(\S+)",
    "Magnitude": r"Magnitude: *(\S+)",
}


def printed_reports(program, instants, delta_t, header="Report test"):
    """One dict of label -> printed text for each UT instant (y, m, d, h, mi, s)."""
    answers = ["", ""]  # continue, accept the settings
    for i, (y, m, d, h, mi, s) in enumerate(instants):
        answers += ["n", f"{y},{m},{d}", "n", f"{h},{mi},{s}", "Y" if i + 1 < len(instants) else "N"]
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "JUPITER.cfg"), "wb") as settings:
            settings.write(f"{header}\r\n{delta_t:.3f}\r\n0\r\n15\r\n15\r\n.70\r\n".encode())
        result = subprocess.run([program], input="\n".join(answers) + "\n", capture_output=True, text=True,
                                cwd=directory, timeout=60)
    if result.returncode != 0:
        raise RuntimeError(f"jupiter ended with status {result.returncode}: {result.stderr}")
    values = {label: re.findall(pattern, result.stdout) for label, pattern in REPORT_PATTERNS.items()}
    for label, found in values.items():
        if len(found) != len(instants):
            raise RuntimeError(f"expected {len(instants)} values of {label}, found {len(found)}")
    return [{label: values[label][i] for label in REPORT_PATTERNS} for i in range(len(instants))]
