#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the vectors that the moons' geometry takes from a planetary theory,
// computed from the complete VSOP87B series (Bretagnon & Francou 1988) as the
// npm package astronomia 4.2.0 carries them, for the instants of the tests'
// worked examples. The tests hard-code what this prints; it is an independent
// source, not this program's own position series.
//
//   node tests/ephemeris/moons/jupiter_from_vsop87.mjs 2448972.500683 ...   (TT Julian dates)
//
// For each instant t: the Earth-to-Jupiter vector with Jupiter at its light
// time, that light time, the Sun-to-Jupiter vector and Jupiter's heliocentric
// velocity at t minus the light time; AU, AU/day and days, mean equator and
// equinox of J2000.
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../reference/package.json', import.meta.url));
const { Planet } = require('astronomia/planetposition');
const earthSeries = require('astronomia/data/vsop87Bearth');
const jupiterSeries = require('astronomia/data/vsop87Bjupiter');

const earth = new Planet(earthSeries.default ?? earthSeries);
const jupiter = new Planet(jupiterSeries.default ?? jupiterSeries);
const lightDaysPerAu = 1 / 173.1446326846693;
// The obliquity of the ecliptic at J2000, 23 deg 26' 21.448" (IAU 1976), takes
// VSOP87's ecliptic of J2000 to the mean equator of J2000.
const obliquity = (23 + 26 / 60 + 21.448 / 3600) * Math.PI / 180;

function heliocentric(planet, jde) {
  const { lon, lat, range } = planet.position2000(jde);
  const x = range * Math.cos(lat) * Math.cos(lon);
  const y = range * Math.cos(lat) * Math.sin(lon);
  const z = range * Math.sin(lat);
  const c = Math.cos(obliquity), s = Math.sin(obliquity);
  return [x, c * y - s * z, s * y + c * z];
}

const minus = (a, b) => a.map((v, i) => v - b[i]);
const norm = (a) => Math.hypot(...a);

for (const argument of process.argv.slice(2)) {
  const tt = Number(argument);
  const e = heliocentric(earth, tt);
  let lightTime = 0;
  for (let i = 0; i < 5; i++) lightTime = norm(minus(heliocentric(jupiter, tt - lightTime), e)) * lightDaysPerAu;
  const retarded = tt - lightTime;
  const sunToJupiter = heliocentric(jupiter, retarded);
  const h = 0.01;  // days: a central difference for the velocity
  const velocity = minus(heliocentric(jupiter, retarded + h), heliocentric(jupiter, retarded - h)).map((v) => v / (2 * h));
  const show = (a) => `{${a.map((v) => v.toPrecision(12)).join(', ')}}`;
  console.log(`TT ${tt}: earthToJupiter ${show(minus(sunToJupiter, e))}, lightTime ${lightTime.toPrecision(12)},`);
  console.log(`  sunToJupiter ${show(sunToJupiter)}, jupiterVelocity ${show(velocity)}`);
}
