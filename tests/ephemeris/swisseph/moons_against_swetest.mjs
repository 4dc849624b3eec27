#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The Galilean moons' jovicentric states by this library against the Swiss
// Ephemeris's own answers through swetest: each moon's barycentric state less
// that of Jupiter's centre of body. The same library and files answer both, so
// this checks the bodies, the frame, the centre and the units asked for, not
// JPL's satellite ephemeris itself.
//
// Usage: moons_against_swetest.mjs PROBE
import { difference, evenlySpaced, kmPerAu, norm, probe, report, swetest } from './reference.mjs'

const [probePath] = process.argv.slice(2)

// 40 instants from 1800 January 2, 0h TT, to 2190, at changing times of day
// (a whole number of 1e-5 days, the precision of swetest's dates: Io moves
// 15 km in 1e-5 days).
const firstTtJd = 2378497.5
const stepDays = 3652.43
const count = 40
const instants = evenlySpaced(firstTtJd, stepDays, count)
const moonNames = ['Io', 'Europa', 'Ganymede', 'Callisto']

// Barycentric, geometric, ICRF states: x y z, then their rates, per instant.
const barycentric = (body) => swetest([`-xv${body}`, '-pv', '-bary', '-true', '-j2000', '-icrs', '-fJxss'],
  firstTtJd, stepDays, count)
const centre = barycentric(9599)
const answers = probe(probePath, 'moons', instants)

let allHold = true
moonNames.forEach((name, moon) => {
  const rows = barycentric(9501 + moon)
  const positionKm = []
  const velocityAuPerDay = []
  answers.forEach((answer, i) => {
    if (!answer.moons) throw new Error(`no moons at TT JD ${instants[i]}: ${answer.notAvailable}`)
    if (Math.abs(rows[i][0] - instants[i]) > 1e-5) throw new Error(`swetest's instant ${rows[i][0]} is not ${instants[i]}`)
    const expected = difference(rows[i].slice(1), centre[i].slice(1))
    const state = answer.moons[moon]
    positionKm.push(norm(difference(state.positionAu, expected.slice(0, 3))) * kmPerAu)
    velocityAuPerDay.push(norm(difference(state.velocityAuPerDay, expected.slice(3))))
  })
  allHold = report(`${name}'s position`, positionKm, 1, 'km', 2) && allHold
  // swetest prints rates to 1e-9 AU/day (1.7 mm/s).
  allHold = report(`${name}'s velocity`, velocityAuPerDay, 2e-9, 'AU/day', 2) && allHold
})
process.exit(allHold ? 0 : 1)
