# SPDX-License-Identifier: GPL-3.0-or-later
"""Tables of the README that a measurement writes itself: they stand between
two comment lines naming the script, which reads them back or replaces them,
so that the figures are those of the run that measured them."""


def markers(writer):
    """The lines around the table that `writer` (a script's path in the project) measures."""
    return f"<!-- measured by {writer}: not to be edited by hand -->", f"<!-- end of what {writer} measured -->"


def _split(text, writer):
    begin, end = markers(writer)
    if text.count(begin) != 1 or text.count(end) != 1 or text.index(begin) > text.index(end):
        raise ValueError(f"the README lacks one pair of the lines\n{begin}\n{end}")
    before, rest = text.split(begin)
    written, after = rest.split(end)
    return f"{before}{begin}\n", written.strip("\n"), f"\n{end}{after}"


def written_table(readme, writer):
    """The table that stands in the README now."""
    with open(readme, encoding="utf-8") as file:
        return _split(file.read(), writer)[1]


def write_table(readme, writer, table):
    """Puts `table` in the README in place of the one there."""
    with open(readme, encoding="utf-8") as file:
        before, _, after = _split(file.read(), writer)
    with open(readme, "w", encoding="utf-8") as file:
        file.write(f"{before}{table}{after}")
