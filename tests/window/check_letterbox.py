#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that screenshots of the window show the same whole picture.

Usage: check_letterbox.py REFERENCE.png OTHER.png...

In each screenshot the 640 x 350 screen must fill the largest 4:3 area of the
window, centred, with black around it. The bounding box of everything drawn
is taken back to screen pixels; it must agree with the reference's within two
pixels (the rounding of the scaling at each edge), and the reference must
show the title screen whole: its first row and second column at the top left
and its question on row 20.
"""
import subprocess
import sys

SCREEN_WIDTH, SCREEN_HEIGHT, CELL_WIDTH, CELL_HEIGHT = 640, 350, 8, 14


def load(path):
    ppm = subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True).stdout
    fields = ppm.split(maxsplit=4)
    return int(fields[1]), int(fields[2]), fields[4]


def drawn_box(path):
    """The box of lit pixels in screen pixels, and the window's size."""
    width, height, data = load(path)
    xs, ys = [], []
    for y in range(height):
        row = data[y * width * 3:(y + 1) * width * 3]
        lit = [x for x in range(width) if max(row[3 * x:3 * x + 3]) > 0x40]
        if lit:
            xs += [lit[0], lit[-1]]
            ys.append(y)
    w = min(width, height * 4 // 3)
    h = w * 3 // 4
    left, top = (width - w) // 2, (height - h) // 2
    to_x = lambda x: (x - left) * SCREEN_WIDTH / w
    to_y = lambda y: (y - top) * SCREEN_HEIGHT / h
    return (to_x(min(xs)), to_y(min(ys)), to_x(max(xs) + 1), to_y(max(ys) + 1)), (width, height)


def main():
    reference, size = drawn_box(sys.argv[1])
    print(f"{sys.argv[1]}: {size[0]} x {size[1]}, drawn box {tuple(round(v, 1) for v in reference)}")
    failures = []
    x0, y0, _, y1 = reference
    if not (x0 < 2 * CELL_WIDTH and y0 < CELL_HEIGHT and y1 > 19 * CELL_HEIGHT):
        failures.append(f"{sys.argv[1]} does not show the title screen whole")
    for path in sys.argv[2:]:
        box, size = drawn_box(path)
        print(f"{path}: {size[0]} x {size[1]}, drawn box {tuple(round(v, 1) for v in box)}")
        if any(abs(a - b) > 2.0 for a, b in zip(box, reference)):
            failures.append(f"{path} shows the picture moved or cropped")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
