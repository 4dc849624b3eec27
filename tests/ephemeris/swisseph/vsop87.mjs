// SPDX-License-Identifier: GPL-3.0-or-later
// Jupiter from the Earth by an ephemeris that shares nothing with the Swiss
// Ephemeris: the complete VSOP87B series of P. Bretagnon and G. Francou (A&A
// 202, 309, 1988) for the Earth and Jupiter, from the npm package astronomia,
// with the light time done here; and J. Meeus's chain to the true equator of
// date (Astronomical Algorithms, 2nd ed., 1998, ch. 21-23: IAU 1976
// precession, IAU 1980 nutation, Ron-Vondrak aberration) from the same package.
import { difference, norm, referenceModule, times } from './reference.mjs'

export const lightAuPerDay = 299792458 * 86400 / 149597870700

// The rotation from VSOP87's dynamical ecliptic and equinox of J2000 to the
// equator and equinox of FK5 (Bretagnon and Francou, the VSOP87 files'
// documentation). FK5 and the ICRF differ by some 0.02", below what is checked.
const vsop87ToFk5 = [
  [1, 0.000000440360, -0.000000190919],
  [-0.000000479966, 0.917482137087, -0.397776982902],
  [0, 0.397776982902, 0.917482137087]
]

export const toVector = ({ ra, dec }) => [Math.cos(dec) * Math.cos(ra), Math.cos(dec) * Math.sin(ra), Math.sin(dec)]

// The reference, loaded from the npm packages in referenceDir (tests/reference).
export async function vsop87Reference (referenceDir) {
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
    const ecliptic = [range * Math.cos(lat) * Math.cos(lon), range * Math.cos(lat) * Math.sin(lon),
      range * Math.sin(lat)]
    return times(vsop87ToFk5, ecliptic)
  }

  // Jupiter at t - tau from the Earth at t, the light time iterated; the Sun
  // at the origin. Its own motion during tau (some 3e-7 AU) is left out:
  // VSOP87 is heliocentric.
  function jupiterFromEarth (ttJd) {
    const sunToEarth = heliocentric(earth, ttJd)
    let lightTimeDays = 0
    let sunToJupiter, fromEarth
    for (let step = 0; step < 10; ++step) {
      sunToJupiter = heliocentric(jupiter, ttJd - lightTimeDays)
      fromEarth = difference(sunToJupiter, sunToEarth)
      const next = norm(fromEarth) / lightAuPerDay
      const converged = Math.abs(next - lightTimeDays) < 1e-10
      lightTimeDays = next
      if (converged) break
    }
    return { fromEarth, lightTimeDays, sunToJupiter, sunToEarth }
  }

  const toEquatorial = (v) => new coord.Equatorial(Math.atan2(v[1], v[0]), Math.asin(v[2] / norm(v)))

  // An ICRF direction displaced by the annual aberration (Ron and Vondrak's
  // series, on the axes of J2000).
  function aberrated (direction, ttJd) {
    const eq = toEquatorial(direction)
    const [dRa, dDec] = apparent.aberrationRonVondrak(eq.ra, eq.dec, ttJd)
    return toVector({ ra: eq.ra + dRa, dec: eq.dec + dDec })
  }

  // An ICRF direction carried to the true equator and equinox of date by
  // Meeus's chain, with or without the annual aberration.
  function ofDate (direction, ttJd, withAberration) {
    const eq = precess.position(toEquatorial(withAberration ? aberrated(direction, ttJd) : direction), 2000,
      base.JDEToJulianYear(ttJd), 0, 0)
    const [nRa, nDec] = apparent.nutation(eq.ra, eq.dec, ttJd)
    return toVector({ ra: eq.ra + nRa, dec: eq.dec + nDec })
  }

  return { jupiterFromEarth, aberrated, ofDate }
}
