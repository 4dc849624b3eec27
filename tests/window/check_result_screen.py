#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a screenshot of the window's result screen for 1990 September 16, 1:00 UT.

The 640 x 350 screen fills the window at 4:3, so a screen pixel (x, y) lies
at (x * w / 640, y * h / 350) of the picture,
sampled at its middle. The report's text must be light
grey in its rows at the left, the globe's limb brown where a disk of 33.5"
falls around the centre (424, 129.5), and the inside of the report's row 2 and
the space between limb and bars must be black.
"""
import subprocess
import sys

GREY, BROWN, BLACK = (0xAA, 0xAA, 0xAA), (0xAA, 0x55, 0x00), (0, 0, 0)


def load(path):
    ppm = subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True).stdout
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4]


def main():
    width, height, data = load(sys.argv[1])
    # The picture is the largest 4:3 area, centred.
    w = min(width, height * 4 // 3)
    h = w * 3 // 4
    left, top = (width - w) // 2, (height - h) // 2

    def colours(x0, x1, y0, y1):
        found = set()
        for sy in range(y0, y1):
            for sx in range(x0, x1):
                x = left + (2 * sx + 1) * w // 1280  # the middle of the screen pixel
                y = top + (2 * sy + 1) * h // 700
                i = (y * width + x) * 3
                found.add(tuple(data[i:i + 3]))
        return found

    failures = []
    if GREY not in colours(0, 200, 56, 70):          # row 5: "System I  meridian: ..."
        failures.append("no report text on row 5")
    if colours(0, 600, 14, 28) != {BLACK}:           # row 2 is blank
        failures.append("row 2 is not blank")
    radius = 501.483 / (197 / 33.5)                  # about 85 pixels
    for x in (424 - radius, 424 + radius):          # the limb on the centre row
        if BROWN not in colours(int(x) - 2, int(x) + 3, 128, 132):
            failures.append(f"no limb near x = {x:.0f}")
    if colours(310, 330, 120, 140) != {BLACK}:       # between the left bar and the limb
        failures.append("something drawn between the bar and the limb")
    if BROWN not in colours(416, 432, 28, 42):       # the south pole label, row 3
        failures.append("no pole label")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
