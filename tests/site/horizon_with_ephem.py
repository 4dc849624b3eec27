#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the site library's sky with PyEphem's.

At 50 instants 1995-2035 and 5 sites (north and south, east and west, 69.65 N,
and one at 3000 m), PyEphem gives Jupiter's and the Sun's geocentric
astrometric places (a_ra, a_dec and earth_distance, J2000); the same vectors
and PyEphem's own TT - UT go to the library (through site_probe), so that only
the site's part of the computation is compared:

  Jupiter's observed altitude and azimuth, against PyEphem's alt and az with
  its pressure and temperature set to the library's standard atmosphere at
  the site's height, where PyEphem's altitude is above 10 degrees (the
  azimuth as an angle on the sky, times the cosine of the altitude): within
  0.005 degrees, although 0.02 is what the columns need, because the two
  refraction models agree to 0.001 there and a site taken at sea-level
  pressure already differs by 0.015 at 3000 m;
  the Sun's geometric altitude, against PyEphem's with the refraction off;
  Jupiter's apparent right ascension and declination of date (g_ra, g_dec)
  and its elongation from the Sun: the angle between the two apparent places
  (g_ra, g_dec), signed as PyEphem's elong (east positive). PyEphem's elong
  itself is the angle between the astrometric places, without the
  aberration, which moves the two bodies differently by up to 41".

Usage: horizon_with_ephem.py PATH-TO-SITE-PROBE
"""
import math
import os
import random
import subprocess
import sys

import ephem

from sites import SITES, wrapped

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, fail, finish  # noqa: E402

INSTANTS = 50
UNIX_EPOCH_IN_DUBLIN_DAYS = 25567.5  # PyEphem counts days from 1899-12-31 12:00 UT
MILLISECONDS_PER_DAY = 86400000
LOWEST_COMPARED_ALTITUDE = 10.0
TOLERANCE = {"alt": 0.005, "az": 0.005, "sun_alt": 0.002, "ra": 0.002, "dec": 0.002, "elongation": 0.002}


def instants():
    rng = random.Random(21)
    start = (ephem.Date("1995/1/1") - UNIX_EPOCH_IN_DUBLIN_DAYS) * MILLISECONDS_PER_DAY
    end = (ephem.Date("2035/12/31") - UNIX_EPOCH_IN_DUBLIN_DAYS) * MILLISECONDS_PER_DAY
    return [1000 * round(rng.uniform(start, end) / 1000) for _ in range(INSTANTS)]


def astrometric_vector(body):
    r, ra, dec = body.earth_distance, float(body.a_ra), float(body.a_dec)
    return (r * math.cos(dec) * math.cos(ra), r * math.cos(dec) * math.sin(ra), r * math.sin(dec))


def observer(site, milliseconds, pressure=0.0, temperature=15.0):
    o = ephem.Observer()
    o.lat, o.lon = str(site[0]), str(site[1])
    o.elevation = site[2]
    o.date = ephem.Date(milliseconds / MILLISECONDS_PER_DAY + UNIX_EPOCH_IN_DUBLIN_DAYS)
    o.pressure, o.temp = pressure, temperature
    return o


def apparent_elongation(jupiter, sun):
    separation = math.degrees(ephem.separation((jupiter.g_ra, jupiter.g_dec), (sun.g_ra, sun.g_dec)))
    return math.copysign(separation, jupiter.elong)


def probe(path, lines):
    out = subprocess.run([path], input="".join(lines), capture_output=True, text=True, check=True).stdout
    return [[float(x) for x in row.split()] for row in out.splitlines()]


def main():
    cases, lines = [], []
    for name, site in SITES.items():
        for milliseconds in instants():
            o = observer(site, milliseconds)
            jupiter, sun = ephem.Jupiter(o), ephem.Sun(o)
            delta_t = ephem.delta_t(o.date)
            vectors = astrometric_vector(jupiter) + astrometric_vector(sun)
            lines.append("%r %r %r %d %r %s\n" % (site[0], site[1], site[2], milliseconds, delta_t,
                                                  " ".join(repr(v) for v in vectors)))
            cases.append((name, site, milliseconds, jupiter, sun))
    # The pressure and temperature the library takes for each site come back
    # with its answers; PyEphem is then asked again with the same air.
    rows = probe(sys.argv[1], lines)
    worst = {key: 0.0 for key in TOLERANCE}
    compared = 0
    for (name, site, milliseconds, jupiter, sun), row in zip(cases, rows):
        alt, az, sun_alt, ra_hours, dec, elongation, pressure, temperature = row
        seen = ephem.Jupiter(observer(site, milliseconds, pressure, temperature))
        truth_alt, truth_az = math.degrees(seen.alt), math.degrees(seen.az)
        differences = {
            "sun_alt": sun_alt - math.degrees(sun.alt),
            "ra": wrapped(15 * ra_hours - math.degrees(jupiter.g_ra)) * math.cos(math.radians(dec)),
            "dec": dec - math.degrees(jupiter.g_dec),
            "elongation": elongation - apparent_elongation(jupiter, sun),
        }
        if truth_alt > LOWEST_COMPARED_ALTITUDE:
            compared += 1
            differences["alt"] = alt - truth_alt
            differences["az"] = wrapped(az - truth_az) * math.cos(math.radians(truth_alt))
        for key, difference in differences.items():
            worst[key] = max(worst[key], abs(difference))
            if abs(difference) > TOLERANCE[key]:
                fail("%s %s %s: %s differs by %.4f degrees" % (
                    name, ephem.Date(milliseconds / MILLISECONDS_PER_DAY + UNIX_EPOCH_IN_DUBLIN_DAYS),
                    "alt %.1f" % truth_alt, key, difference))
    print("%d instants at %d sites, Jupiter above %g degrees at %d" % (
        INSTANTS, len(SITES), LOWEST_COMPARED_ALTITUDE, compared))
    for key in TOLERANCE:
        print("  %-10s largest difference %.5f degrees (tolerance %g)" % (key, worst[key], TOLERANCE[key]))
    check(compared >= INSTANTS, "too few instants with Jupiter high enough to compare")
    return finish()


if __name__ == "__main__":
    sys.exit(main())
