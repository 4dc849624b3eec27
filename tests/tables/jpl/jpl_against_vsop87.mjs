#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// jupiter-tables --ephemeris jpl against a reference that shares nothing with
// it: VSOP87 from the npm package astronomia with the light time done here
// (../../ephemeris/swisseph/vsop87.mjs), and the IAU's rotation of Jupiter
// written out below as the body-fixed frame of the Working Group's reports.
//
// 1. Meeus, Astronomical Algorithms (2nd ed., 1998), Example 43.a, once the
//    book's rotation constants are brought to the IAU's.
// 2. At 300 instants 1900-2100: the central meridians of Systems I, II and
//    III, geometric and of the illuminated disk, the position angle of the
//    axis and the planetocentric declinations of the Earth and the Sun.
// 3. The conventions: the meridians are measured on the light-time direction
//    without aberration, the position angle on the apparent direction against
//    the true equator of date. The other choice of each is computed too, and
//    must lie farther from the program than the bound, so that the test tells
//    the two apart; the difference it makes is printed.
//
// Usage: jpl_against_vsop87.mjs JUPITER-TABLES REFERENCE_DIR
import { execFileSync } from 'node:child_process'
import { dot, figures, norm, report } from '../../ephemeris/swisseph/reference.mjs'
import { toVector, vsop87Reference } from '../../ephemeris/swisseph/vsop87.mjs'

const [program, referenceDir] = process.argv.slice(2)
const vsop87 = await vsop87Reference(referenceDir)

const radians = (degrees) => degrees * Math.PI / 180
const degrees = (radians) => radians * 180 / Math.PI
const reduced = (angle) => ((angle % 360) + 360) % 360
// a - b in degrees, -180 to 180.
const angleDifference = (a, b) => reduced(a - b + 180) - 180

const j2000 = 2451545.0
const unixEpochJd = 2440587.5
const millisecondsPerDay = 86400000

// The rows of one run of the program, as JSON.
function tables (...args) {
  return JSON.parse(execFileSync(program, ['--ephemeris', 'jpl', '--json', ...args], { encoding: 'utf8' }))
}

// A row's instant as a TT Julian date, from its UTC and its TT - UT.
const ttJulianDate = (row) => unixEpochJd + Date.parse(row.utc) / millisecondsPerDay + row.delta_t / 86400

// The IAU Working Group's rotation of Jupiter on the ICRF at TT Julian date t
// (B. A. Archinal et al., Celestial Mechanics and Dynamical Astronomy 130, 22,
// 2018, table 2: the pole with its five periodic terms and System III; P. K.
// Seidelmann et al., ibid. 82, 83, 2002: Systems I and II). Degrees.
function iauRotation (t) {
  const d = t - j2000
  const T = d / 36525
  const J = [[99.360714, 4850.4046], [175.895369, 1191.9605], [300.323162, 262.5475], [114.012305, 6070.2476],
    [49.511251, 64.3000]].map(([j0, rate]) => radians(j0 + rate * T))
  const raTerms = [0.000117, 0.000938, 0.001432, 0.000030, 0.002150]
  const decTerms = [0.000050, 0.000404, 0.000617, -0.000013, 0.000926]
  return {
    ra: 268.056595 - 0.006499 * T + raTerms.reduce((sum, a, k) => sum + a * Math.sin(J[k]), 0),
    dec: 64.495303 + 0.002413 * T + decTerms.reduce((sum, a, k) => sum + a * Math.cos(J[k]), 0),
    w: { I: 67.1 + 877.900 * d, II: 43.3 + 870.270 * d, III: 284.95 + 870.5360000 * d }
  }
}

// A direction from Jupiter's centre in the body-fixed frame of a system:
// R3(W) R1(90 - dec0) R3(90 + ra0) applied to it, and read as the west
// longitude and the latitude of the point of the globe under it, degrees.
function planetographic (direction, rotation, system) {
  const turn = (v, axis, angle) => {
    const [c, s] = [Math.cos(radians(angle)), Math.sin(radians(angle))]
    const [i, j] = axis === 3 ? [0, 1] : [1, 2]
    const out = [...v]
    out[i] = c * v[i] + s * v[j]
    out[j] = -s * v[i] + c * v[j]
    return out
  }
  const u = direction.map((x) => x / norm(direction))
  const b = turn(turn(turn(u, 3, 90 + rotation.ra), 1, 90 - rotation.dec), 3, rotation.w[system])
  return { westLongitude: reduced(-degrees(Math.atan2(b[1], b[0]))), latitude: degrees(Math.asin(b[2])) }
}

// The position angle of a pole at a direction on the sky, both of one
// frame: from the north towards the east, degrees.
function positionAngle (direction, pole) {
  const [x, y, z] = direction.map((v) => v / norm(direction))
  const ra = Math.atan2(y, x)
  const dec = Math.asin(z)
  const north = [-Math.sin(dec) * Math.cos(ra), -Math.sin(dec) * Math.sin(ra), Math.cos(dec)]
  const east = [-Math.sin(ra), Math.cos(ra), 0]
  return reduced(degrees(Math.atan2(dot(pole, east), dot(pole, north))))
}

// Meeus's correction for phase (ch. 43, step 14): 57.2958 sin^2(i/2) degrees,
// positive where the Earth trails Jupiter in heliocentric longitude. The side
// is told by the ecliptic's pole (obliquity of J2000, 23.4392911 degrees).
function phaseCorrection ({ fromEarth, sunToJupiter, sunToEarth }) {
  const cosPhase = dot(fromEarth, sunToJupiter) / (norm(fromEarth) * norm(sunToJupiter))
  const size = degrees((1 - cosPhase) / 2)
  const eclipticPole = [0, -Math.sin(radians(23.4392911)), Math.cos(radians(23.4392911))]
  const e = sunToEarth
  const j = sunToJupiter
  const earthToJupiterTurn = dot([e[1] * j[2] - e[2] * j[1], e[2] * j[0] - e[0] * j[2], e[0] * j[1] - e[1] * j[0]],
    eclipticPole)
  return earthToJupiterTurn < 0 ? -size : size
}

// Everything the reference gives for one instant; `withAberration` measures
// the meridians on the aberrated direction instead (the convention not taken).
function referenceAt (t) {
  const seen = vsop87.jupiterFromEarth(t)
  const rotation = iauRotation(t - seen.lightTimeDays)
  const towardsEarth = seen.fromEarth.map((x) => -x)
  const towardsEarthAberrated = vsop87.aberrated(seen.fromEarth, t).map((x) => -x)
  const correction = phaseCorrection(seen)
  const values = {}
  const aberrated = {}
  for (const system of ['I', 'II', 'III']) {
    const cm = planetographic(towardsEarth, rotation, system).westLongitude
    values[`cm${system.length}`] = cm
    values[`cm${system.length}_lit`] = reduced(cm + correction)
    aberrated[`cm${system.length}`] = planetographic(towardsEarthAberrated, rotation, system).westLongitude
  }
  values.de = planetographic(towardsEarth, rotation, 'I').latitude
  values.ds = planetographic(seen.sunToJupiter.map((x) => -x), rotation, 'I').latitude
  const poleOfDate = vsop87.ofDate(toVector({ ra: radians(rotation.ra), dec: radians(rotation.dec) }), t, false)
  values.pa = positionAngle(vsop87.ofDate(seen.fromEarth, t, true), poleOfDate)
  aberrated.pa = positionAngle(vsop87.ofDate(seen.fromEarth, t, false), poleOfDate)
  return { values, aberrated }
}

let allHold = true
const hold = (ok) => { allHold = ok && allHold }

// 1. Example 43.a: 1992 December 16, 0h UT, Delta T 59 s. The book counts
// System I and II from its own epoch, JDE 2433282.5, at W1 = 17.710 +
// 877.90003539 d and W2 = 16.838 + 870.27003539 d; the extra 0.00003539
// degrees a day carry the node of Jupiter's equator along the equator of
// date. Carried to J2000 they stand 0.0063 and 0.0593 degrees ahead of the
// IAU's 67.1 and 43.3, which is taken off the book's meridians here. Its pole
// differs from the IAU's by some 0.004 degrees, within the bounds.
{
  const bookEpoch = 2433282.5
  const ahead = {
    I: angleDifference(17.710 + 877.90003539 * (j2000 - bookEpoch), 67.1),
    II: angleDifference(16.838 + 870.27003539 * (j2000 - bookEpoch), 43.3)
  }
  const [row] = tables('--at', '1992-12-16T00:00Z', '--delta-t', '59')
  const cases = [
    ['cm1', 267.63 - ahead.I, 0.02], ['cm2', 72.31 - ahead.II, 0.02],
    ['cm1_lit', 268.06 - ahead.I, 0.02], ['cm2_lit', 72.74 - ahead.II, 0.02],
    ['pa', 24.80, 0.01], ['de', -2.48, 0.01], ['ds', -2.20, 0.01]
  ]
  console.log(`Meeus, Example 43.a (the book's System I and II ahead of the IAU's by ${ahead.I.toFixed(4)} and ` +
    `${ahead.II.toFixed(4)} degrees), position source ${row.position_source}:`)
  for (const [name, expected, bound] of cases) {
    const off = Math.abs(angleDifference(row[name], expected))
    const ok = off <= bound
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name} ${row[name].toFixed(4)}, expected ${expected.toFixed(4)}, ` +
      `off by ${off.toFixed(4)} (bound ${bound})`)
    hold(ok)
  }
  hold(row.position_source === 'de431')
}

// 2 and 3. 300 instants from 1900 January 1, 0h UTC, 244.3 days apart (0.61
// of the synodic period, so that every elongation comes up), TT - UT 64.184 s.
{
  const rows = tables('--from', '1900-01-01T00:00Z', '--to', '2100-01-01T00:00Z', '--step', '244.3d',
    '--delta-t', '64.184')
  if (rows.length !== 300) throw new Error(`expected 300 rows, got ${rows.length}`)
  // VSOP87 is up to 0.4" (0.0001 degrees) from DE431 here; the meridians'
  // bound is the one the rotation constants deserve, and the others' bound is
  // below the 0.003 degrees that the aberration moves the position angle.
  const bounds = { cm1: 0.002, cm2: 0.002, cm3: 0.002, cm1_lit: 0.002, cm2_lit: 0.002, cm3_lit: 0.002,
    pa: 0.001, de: 0.001, ds: 0.001 }
  const errors = Object.fromEntries(Object.keys(bounds).map((name) => [name, []]))
  const otherConvention = { cm1: [], cm2: [], cm3: [], pa: [] }
  const aberrationEffect = { cm1: [], cm2: [], cm3: [], pa: [] }
  for (const row of rows) {
    hold(row.position_source === 'de431')
    const { values, aberrated } = referenceAt(ttJulianDate(row))
    for (const name of Object.keys(bounds)) errors[name].push(Math.abs(angleDifference(row[name], values[name])))
    for (const name of Object.keys(otherConvention)) {
      otherConvention[name].push(Math.abs(angleDifference(row[name], aberrated[name])))
      aberrationEffect[name].push(Math.abs(angleDifference(values[name], aberrated[name])))
    }
  }
  for (const name of Object.keys(bounds)) {
    hold(report(`${name} against VSOP87 and the IAU rotation`, errors[name], bounds[name], 'deg', 2))
  }
  console.log('the conventions (the other choice: meridians with the aberration, the position angle without):')
  for (const name of Object.keys(otherConvention)) {
    const { median, largest } = figures(aberrationEffect[name])
    const away = figures(otherConvention[name]).largest
    const ok = away > bounds[name]
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: the aberration moves it by ${median.toExponential(2)} deg at the ` +
      `median, ${largest.toExponential(2)} deg at most; the other choice lies up to ${away.toExponential(2)} deg ` +
      `from the program (more than its bound ${bounds[name]})`)
    hold(ok)
  }
}

process.exit(allHold ? 0 : 1)
