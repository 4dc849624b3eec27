// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's browser tests share: the site served on a free port, Debian's
// Chromium, pages that record every problem in the browser's console, the
// answers a user types, and the desktop program's screen for the same answers.
// Every test file is run as: node FILE SITE-DIR ONE-FILE-PAGE NATIVE-SCREEN-TOOL
// OUTPUT-DIR CMAKE SOURCE-DIR
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before } from 'node:test';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [siteDir, singleFilePage, nativeScreenTool, outputDir, cmake, sourceDir] =
  process.argv.slice(2).map((a) => path.resolve(a));
export { siteDir, singleFilePage, outputDir };

export const WIDTH = 640, HEIGHT = 350, COLUMNS = 80, ROWS = 25, CELL_WIDTH = 8, CELL_HEIGHT = 14;
export const DEFAULT_SETTINGS_FILE = 'Configuration file for JUPITER Ephemeris\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n';

// Answers, one per question, as the user types them.
export const CONTINUE = [''];
export const DIALOG_DEFAULTS = ['', '', '', '', ''];
export const ACCEPT_SETTINGS = [''];
export const DATE_AND_TIME = ['n', '1990,9,15', 'n', '20,0,0'];
export const TO_FIRST_RESULT = [...CONTINUE, ...DIALOG_DEFAULTS, ...CONTINUE, ...ACCEPT_SETTINGS, ...DATE_AND_TIME];
// With JUPITER.cfg in place: continue, accept, the date and the time.
export const TO_RESULT_WITH_SETTINGS = [...CONTINUE, ...ACCEPT_SETTINGS, ...DATE_AND_TIME];

function findOnPath(program) {
  for (const folder of (process.env.PATH || '').split(':')) {
    const candidate = path.join(folder, program);
    if (folder && fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${program} is not on the PATH`);
}

// --- the site, served on a free port of this machine -----------------------

const contentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Serves `folders` (URL prefix such as "/" or "/copy/": folder) and records
// every request in `requests` ({ url, bytes }).
export async function serveSite(folders = { '/': siteDir }) {
  const requests = [];
  const server = http.createServer((request, response) => {
    const url = decodeURIComponent(request.url.split('?')[0]);
    const prefix = Object.keys(folders).filter((p) => url.startsWith(p)).sort((a, b) => b.length - a.length)[0];
    const folder = folders[prefix];
    const name = url.slice(prefix.length) || 'index.html';
    const file = path.join(folder, path.normalize(name));
    fs.readFile(file, (error, body) => {
      if (error || !file.startsWith(folder)) {
        requests.push({ url: request.url, bytes: 0 });
        response.writeHead(404).end();
        return;
      }
      requests.push({ url: request.url, bytes: body.length });
      response.writeHead(200, {
        'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'max-age=3600',
      });
      response.end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, requests, close: () => server.close() };
}

// Chromium and the site served, for the tests of one file: started before
// the first and stopped after the last (`folders` as for serveSite).
export let browser, site;
export function startBrowserAndSite(folders) {
  before(async () => {
    for (const file of ['index.html', 'jupiter.js', 'jupiter.wasm', 'service-worker.js', singleFilePage]) {
      assert.ok(fs.existsSync(path.resolve(siteDir, file)), `${file} is missing: run "make web" first`);
    }
    browser = await chromium.launch({ executablePath: findOnPath('chromium') });
    site = await serveSite(folders);
  });
  after(async () => {
    await browser?.close();
    site?.close();
  });
}

// A copy of the site in a fresh folder, for tests that change or break it.
export function copyOfSite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'jupiter-site-'));
  fs.cpSync(siteDir, folder, { recursive: true });
  return folder;
}

// Writes the service worker of the site in `folder` as the build does, for its files as they are now.
export function writeServiceWorker(folder) {
  const run = spawnSync(cmake, [`-DSITE=${folder}`, `-DTEMPLATE=${sourceDir}/web/service-worker.js.in`,
                                '-P', `${sourceDir}/web/ServiceWorker.cmake`], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
}

// --- the page ---------------------------------------------------------------

// A page whose console errors and warnings, uncaught exceptions and failed
// requests are kept in page.problems.
export async function openPage(context) {
  const page = await context.newPage();
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      page.problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => page.problems.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) => page.problems.push(`failed: ${request.url()}`));
  return page;
}

export async function load(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => Number(document.body.dataset.drawn) >= 1);
}

export async function answer(page, text) {
  if (text) await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

export async function answerAll(page, answers) {
  for (const text of answers) await answer(page, text);
}

export const waitForEnd = (page) => page.waitForFunction(() => document.body.dataset.ended === 'true');

// The canvas as RGB, three bytes a pixel. Copied to a canvas of its own for
// one readback, so that the page's canvas is never read.
export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    const copy = document.createElement('canvas');
    copy.width = screen.width;
    copy.height = screen.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(screen, 0, 0);
    const rgba = context.getImageData(0, 0, copy.width, copy.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// The rows the page gave screen readers, one a line.
export const spokenRows = (page) => page.evaluate(
  () => Array.from(document.querySelectorAll('#spoken p'), (p) => p.textContent));

// --- the desktop program ----------------------------------------------------

// The desktop program after these answers, in a fresh working directory that
// holds `settingsFile` when given: { pixels } its screen at the last question
// (RGB), { rows } the text grid there, { questions } the row at each question.
export function nativeRun(answers, settingsFile) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'jupiter-native-'));
  try {
    if (settingsFile !== undefined) fs.writeFileSync(path.join(folder, 'JUPITER.cfg'), settingsFile, 'latin1');
    const prefix = path.join(folder, 'screen');
    const run = spawnSync(nativeScreenTool, [prefix], { cwd: folder, input: answers.map((a) => a + '\n').join('') });
    assert.ok(run.error === undefined, `${nativeScreenTool}: ${run.error}`);
    const data = fs.readFileSync(prefix + '.ppm');
    const header = `P6\n${WIDTH} ${HEIGHT}\n255\n`;
    assert.equal(data.subarray(0, header.length).toString('latin1'), header);
    const lines = (suffix) => fs.readFileSync(prefix + suffix, 'utf8').split('\n').slice(0, -1);
    return { pixels: data.subarray(header.length), rows: lines('.txt'), questions: lines('.questions') };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

export const nativeScreen = (answers, settingsFile) => nativeRun(answers, settingsFile).pixels;

export function assertSameScreen(actual, expected, what) {
  assert.equal(actual.length, WIDTH * HEIGHT * 3, `${what}: size`);
  let differing = 0, first = null;
  for (let i = 0; i < actual.length; i += 3) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] || actual[i + 2] !== expected[i + 2]) {
      if (!first) first = `(${(i / 3) % WIDTH}, ${Math.floor(i / 3 / WIDTH)})`;
      ++differing;
    }
  }
  assert.equal(differing, 0, `${what}: ${differing} pixels differ from the desktop program's, the first at ${first}`);
}
