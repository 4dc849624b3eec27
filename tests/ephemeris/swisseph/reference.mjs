// SPDX-License-Identifier: GPL-3.0-or-later
// What the scripts that check the Swiss Ephemeris library share: running the
// probe and swetest, loading the npm reference packages, and the figures.
import { execFileSync } from 'node:child_process'
import { join } from 'node:path'
import { pathToFileURL } from 'node:url'

// The probe's answers for TT Julian dates, one object each.
export function probe (probePath, mode, ttJds) {
  const output = execFileSync(probePath, [mode], { input: ttJds.join('\n') + '\n', encoding: 'utf8' })
  return output.trim().split('\n').map((line) => JSON.parse(line))
}

// swetest, the Swiss Ephemeris on the command line, for ttJds evenly spaced
// from firstTtJd by stepDays: one array of numbers per instant, the instant first.
export function swetest (args, firstTtJd, stepDays, count) {
  const output = execFileSync('swetest', [
    `-bj${firstTtJd}`, `-n${count}`, `-s${stepDays}`, '-head', '-ep', '-eswe', '-edir/usr/share/libswe/ephe', ...args
  ], { encoding: 'utf8' })
  const rows = output.trim().split('\n').map((line) => line.trim().split(/\s+/).map(Number))
  if (rows.length !== count || rows.some((row) => row.some(Number.isNaN))) {
    throw new Error(`swetest ${args.join(' ')} gave an unexpected answer:\n${output}`)
  }
  return rows
}

// A module of an npm package installed in tests/reference (an ES module by path).
export async function referenceModule (referenceDir, modulePath) {
  return (await import(pathToFileURL(join(referenceDir, 'node_modules', modulePath)))).default
}

export function evenlySpaced (first, step, count) {
  return Array.from({ length: count }, (_, i) => first + i * step)
}

export const arcsecondsPerRadian = 180 / Math.PI * 3600
export const kmPerAu = 149597870.7

export const difference = (a, b) => a.map((x, i) => x - b[i])
export const dot = (a, b) => a.reduce((sum, x, i) => sum + x * b[i], 0)
export const norm = (a) => Math.sqrt(dot(a, a))
export const times = (m, v) => m.map((row) => dot(row, v))
// The angle between two directions, radians (atan2 keeps small angles exact).
export function angleBetween (a, b) {
  const c = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
  return Math.atan2(norm(c), dot(a, b))
}

// Median and largest of a list of errors, for the report and the bound.
export function figures (values) {
  const sorted = [...values].sort((a, b) => a - b)
  const middle = sorted.length >> 1
  const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2
  return { median, largest: sorted[sorted.length - 1] }
}

// Prints one line of figures against its bound and says whether it holds.
export function report (what, values, bound, unit, digits) {
  const { median, largest } = figures(values)
  const holds = largest <= bound
  const show = (x) => x.toExponential(digits)
  console.log(`${holds ? 'ok  ' : 'FAIL'} ${what}: median ${show(median)} ${unit}, largest ${show(largest)} ${unit} ` +
    `(bound ${show(bound)} ${unit}, ${values.length} instants)`)
  return holds
}
