# SPDX-License-Identifier: GPL-3.0-or-later
"""The sites at which the tests hold the observer's sky against PyEphem: north
and south, east and west, 69.65 degrees north, and one at 3000 m."""

# name: latitude, longitude (east positive), height in metres
SITES = {
    "Berlin": (52.52, 13.405, 34),
    "Sydney": (-33.87, 151.21, 58),
    "Washington": (38.90, -77.04, 20),
    "Tromso": (69.65, 18.96, 10),
    "Andes at 3000 m": (-30.24, -70.74, 3000),
}


def wrapped(degrees):
    """An angle, or a difference of angles, from -180 to 180 degrees."""
    return (degrees + 180.0) % 360.0 - 180.0
