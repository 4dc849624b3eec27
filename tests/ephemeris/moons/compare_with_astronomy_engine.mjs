#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The L1.2 states of the four moons against astronomy-engine 2.1.19's
// JupiterMoons, which evaluates the same truncated series with code of its
// own, at instants spread over 1900-2100. It checks the evaluation (elements,
// Kepler's equation, the state and the rotation to J2000), not the numbers of
// the theory, which both take from the same table.
//
//   node compare_with_astronomy_engine.mjs PRINT_MOON_STATES
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../reference/package.json', import.meta.url));
const Astronomy = require('astronomy-engine');
const { version } = JSON.parse(readFileSync(join(dirname(require.resolve('astronomy-engine')), 'package.json')));

const [printMoonStates] = process.argv.slice(2);
const j2000 = 2451545.0;
const kmPerAu = 149597870.7;
const secondsPerDay = 86400;
// Bounds: both programs evaluate the same numbers in double precision, which
// leaves some centimetres of rounding; a metre is far beyond that and still
// catches a real fault (taking q + i p as tan(i/2) exp(i Omega) in place of
// sin(i/2) exp(i Omega) moves Callisto by 84 m).
const positionBoundKm = 1e-3;
const velocityBoundMetresPerSecond = 1e-5;

// 2001 instants, 1900 January 1 to 2100 January 1, at a spacing that is no
// multiple of any moon's period, so that every phase of every orbit is met.
const first = 2415020.5, last = 2488070.5, count = 2001;
const instants = Array.from({ length: count }, (_, i) => first + (last - first) * i / (count - 1) + 0.37 * (i % 7));

const ours = execFileSync(printMoonStates, { input: instants.join('\n') + '\n', maxBuffer: 64 << 20 })
  .toString().trim().split('\n').map((line) => line.trim().split(/\s+/).map(Number));
if (ours.length !== instants.length) throw new Error(`expected ${instants.length} lines, got ${ours.length}`);

const names = ['io', 'europa', 'ganymede', 'callisto'];
const errors = Object.fromEntries(names.map((name) => [name, { position: [], velocity: [] }]));
instants.forEach((tt, i) => {
  const theirs = Astronomy.JupiterMoons(Astronomy.AstroTime.FromTerrestrialTime(tt - j2000));
  names.forEach((name, m) => {
    const s = theirs[name];
    const row = ours[i].slice(6 * m, 6 * m + 6);
    const dp = Math.hypot(row[0] - s.x, row[1] - s.y, row[2] - s.z) * kmPerAu;
    const dv = Math.hypot(row[3] - s.vx, row[4] - s.vy, row[5] - s.vz) * kmPerAu * 1000 / secondsPerDay;
    errors[name].position.push(dp);
    errors[name].velocity.push(dv);
  });
});

const median = (values) => { const s = [...values].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const largest = (values) => Math.max(...values);
let failed = false;
console.log(`${count} instants 1900-2100, L1.2 here against astronomy-engine ${version}`);
console.log('moon        position km: median   largest     velocity m/s: median   largest');
for (const name of names) {
  const { position, velocity } = errors[name];
  console.log(`${name.padEnd(10)} ${median(position).toExponential(2).padStart(20)} ${largest(position).toExponential(2).padStart(9)}` +
              `${median(velocity).toExponential(2).padStart(26)} ${largest(velocity).toExponential(2).padStart(9)}`);
  if (largest(position) > positionBoundKm || largest(velocity) > velocityBoundMetresPerSecond) failed = true;
}
const all = names.flatMap((name) => errors[name].position);
console.log(`all moons: position median ${median(all).toExponential(2)} km, largest ${largest(all).toExponential(2)} km` +
            ` (bounds ${positionBoundKm} km, ${velocityBoundMetresPerSecond} m/s)`);
if (failed) {
  console.log('FAILED: a difference beyond its bound');
  process.exit(1);
}
