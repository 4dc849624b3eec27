#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Jupiter from the Earth by this library (JPL's DE431 through the Swiss
// Ephemeris) against an ephemeris that shares nothing with it: the complete
// VSOP87 series of P. Bretagnon and G. Francou (A&A 202, 309, 1988) for the
// Earth and Jupiter, from the npm package astronomia, with the light time done
// here. The apparent direction and the rotation to the equator of date are
// held against J. Meeus's chain (Astronomical Algorithms, 2nd ed., 1998,
// ch. 21-23: IAU 1976 precession, IAU 1980 nutation, Ron-Vondrak aberration)
// in the same package; the distance against the library's own light-time
// answer through swetest.
//
// Usage: jupiter_against_vsop87.mjs PROBE REFERENCE_DIR
import {
  angleBetween, arcsecondsPerRadian, evenlySpaced, norm, probe, report, swetest, times
} from './reference.mjs'
import { toVector, vsop87Reference } from './vsop87.mjs'

const [probePath, referenceDir] = process.argv.slice(2)

// 300 instants from 1900 January 1, 0h TT, to 2099 December 28. The step is
// 0.61 of Jupiter's synodic period, so that every elongation comes up, and a
// whole number of 1e-5 days, the precision of swetest's dates.
const firstTtJd = 2415020.5
const stepDays = 244.3
const count = 300
const instants = evenlySpaced(firstTtJd, stepDays, count)

const vsop87 = await vsop87Reference(referenceDir)
const meeusOfDate = vsop87.ofDate

// Jupiter's north pole on the ICRF (IAU WGCCRE 2015, without its periodic terms).
const jupiterPole = toVector({ ra: 268.056595 * Math.PI / 180, dec: 64.495303 * Math.PI / 180 })

const answers = probe(probePath, 'jupiter', instants)
const library = swetest(['-pv', '-xv9599', '-j2000', '-icrs', '-noaberr', '-nodefl', '-fJR'],
  firstTtJd, stepDays, count)

const direction = []
const distance = []
const ownDistance = []
const apparentDirection = []
const pole = []
answers.forEach((answer, i) => {
  const ttJd = instants[i]
  if (Math.abs(library[i][0] - ttJd) > 1e-5) throw new Error(`swetest's instant ${library[i][0]} is not ${ttJd}`)
  const reference = vsop87.jupiterFromEarth(ttJd).fromEarth
  direction.push(angleBetween(answer.astrometric, reference) * arcsecondsPerRadian)
  distance.push(Math.abs(answer.distanceAu - norm(reference)))
  ownDistance.push(Math.abs(answer.distanceAu - library[i][1]))
  apparentDirection.push(angleBetween(answer.apparentOfDate, meeusOfDate(answer.astrometric, ttJd, true)) *
    arcsecondsPerRadian)
  pole.push(angleBetween(times(answer.celestialToTrueOfDate, jupiterPole), meeusOfDate(jupiterPole, ttJd, false)) *
    arcsecondsPerRadian)
})

const results = [
  // VSOP87 is up to 0.4" from DE431 over these two centuries.
  report('astrometric direction against VSOP87', direction, 1, 'arcsec', 2),
  // VSOP87 is up to 2.3e-6 AU from DE431 and gives the barycentre of
  // Jupiter's system, 1.4e-6 AU from the centre of body.
  report('light-time distance against VSOP87', distance, 5e-6, 'AU', 2),
  report('light-time distance against the library\'s own (swetest)', ownDistance, 2e-7, 'AU', 2),
  // IAU 2006/2000A against IAU 1976/1980: the precession rates differ by
  // 0.3" a century, the nutations by some 0.05".
  report('apparent direction of date against Meeus\'s chain', apparentDirection, 0.5, 'arcsec', 2),
  report('Jupiter\'s pole carried to the equator of date against Meeus\'s chain', pole, 0.5, 'arcsec', 2)
]
process.exit(results.every(Boolean) ? 0 : 1)
