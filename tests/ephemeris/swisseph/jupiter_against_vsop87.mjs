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
  angleBetween, arcsecondsPerRadian, difference, evenlySpaced, norm, probe, referenceModule, report, swetest, times
} from './reference.mjs'

const [probePath, referenceDir] = process.argv.slice(2)

// 300 instants from 1900 January 1, 0h TT, to 2099 December 28. The step is
// 0.61 of Jupiter's synodic period, so that every elongation comes up, and a
// whole number of 1e-5 days, the precision of swetest's dates.
const firstTtJd = 2415020.5
const stepDays = 244.3
const count = 300
const instants = evenlySpaced(firstTtJd, stepDays, count)

const lightAuPerDay = 299792458 * 86400 / 149597870700

// The rotation from VSOP87's dynamical ecliptic and equinox of J2000 to the
// equator and equinox of FK5 (Bretagnon and Francou, the VSOP87 files'
// documentation). FK5 and the ICRF differ by some 0.02", below what is checked.
const vsop87ToFk5 = [
  [1, 0.000000440360, -0.000000190919],
  [-0.000000479966, 0.917482137087, -0.397776982902],
  [0, 0.397776982902, 0.917482137087]
]

const { Planet } = await referenceModule(referenceDir, 'astronomia/src/planetposition.js')
const base = await referenceModule(referenceDir, 'astronomia/src/base.js')
const coord = await referenceModule(referenceDir, 'astronomia/src/coord.js')
const precess = await referenceModule(referenceDir, 'astronomia/src/precess.js')
const apparent = await referenceModule(referenceDir, 'astronomia/src/apparent.js')
const earth = new Planet(await referenceModule(referenceDir, 'astronomia/data/vsop87Bearth.js'))
const jupiter = new Planet(await referenceModule(referenceDir, 'astronomia/data/vsop87Bjupiter.js'))

// Heliocentric position on the FK5 axes, AU.
function heliocentric (planet, ttJd) {
  const { lon, lat, range } = planet.position2000(ttJd)
  const ecliptic = [range * Math.cos(lat) * Math.cos(lon), range * Math.cos(lat) * Math.sin(lon), range * Math.sin(lat)]
  return times(vsop87ToFk5, ecliptic)
}

// Jupiter at t - tau from the Earth at t, the light time iterated. The Sun's
// own motion during tau (some 3e-7 AU) is left out: VSOP87 is heliocentric.
function vsop87FromEarth (ttJd) {
  const e = heliocentric(earth, ttJd)
  let tau = 0
  let fromEarth
  for (let step = 0; step < 10; ++step) {
    fromEarth = difference(heliocentric(jupiter, ttJd - tau), e)
    const next = norm(fromEarth) / lightAuPerDay
    if (Math.abs(next - tau) < 1e-10) break
    tau = next
  }
  return fromEarth
}

const toEquatorial = (v) => new coord.Equatorial(Math.atan2(v[1], v[0]), Math.asin(v[2] / norm(v)))
const toVector = ({ ra, dec }) => [Math.cos(dec) * Math.cos(ra), Math.cos(dec) * Math.sin(ra), Math.sin(dec)]

// An ICRF direction carried to the true equator and equinox of date by Meeus's
// chain, with or without the annual aberration.
function meeusOfDate (direction, ttJd, withAberration) {
  let eq = toEquatorial(direction)
  if (withAberration) {
    const [dRa, dDec] = apparent.aberrationRonVondrak(eq.ra, eq.dec, ttJd)
    eq = new coord.Equatorial(eq.ra + dRa, eq.dec + dDec)
  }
  eq = precess.position(eq, 2000, base.JDEToJulianYear(ttJd), 0, 0)
  const [nRa, nDec] = apparent.nutation(eq.ra, eq.dec, ttJd)
  return toVector({ ra: eq.ra + nRa, dec: eq.dec + nDec })
}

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
  const reference = vsop87FromEarth(ttJd)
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
