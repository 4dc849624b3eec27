// SPDX-License-Identifier: GPL-3.0-or-later
// The web page as a user meets it, in Debian's headless Chromium: a whole
// session typed with the keyboard, its screens compared pixel for pixel with
// the desktop program's screen model for the same answers, the settings file
// after a reload, the F12 picture, the one-file page from disk, and no
// errors in the browser's console. Also measures what the page downloads and
// how long it takes to show the title screen.
// Usage: node page.test.mjs SITE-DIR ONE-FILE-PAGE NATIVE-SCREEN-TOOL OUTPUT-DIR
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

const [siteDir, singleFilePage, nativeScreenTool, outputDir] = process.argv.slice(2).map((a) => path.resolve(a));
const WIDTH = 640, HEIGHT = 350;
const DEFAULT_SETTINGS_FILE = 'Configuration file for JUPITER Ephemeris\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n';

// Answers, one per question, as the user types them.
const CONTINUE = [''];
const DIALOG_DEFAULTS = ['', '', '', '', ''];
const ACCEPT_SETTINGS = [''];
const DATE_AND_TIME = ['n', '1990,9,15', 'n', '20,0,0'];
const TO_FIRST_RESULT = [...CONTINUE, ...DIALOG_DEFAULTS, ...CONTINUE, ...ACCEPT_SETTINGS, ...DATE_AND_TIME];

function findOnPath(program) {
  for (const folder of (process.env.PATH || '').split(':')) {
    const candidate = path.join(folder, program);
    if (folder && fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${program} is not on the PATH`);
}

// --- the site, served on a free port of this machine -----------------------

const contentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const served = [];  // every request: { url, bytes }
let server, siteUrl, browser;

function serveSite() {
  server = http.createServer((request, response) => {
    const name = request.url === '/' ? 'index.html' : decodeURIComponent(request.url.slice(1));
    const file = path.join(siteDir, path.normalize(name));
    fs.readFile(file, (error, body) => {
      if (error || !file.startsWith(siteDir)) {
        served.push({ url: request.url, bytes: 0 });
        response.writeHead(404).end();
        return;
      }
      served.push({ url: request.url, bytes: body.length });
      response.writeHead(200, {
        'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'max-age=3600',
      });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    siteUrl = `http://127.0.0.1:${server.address().port}/`;
    resolve();
  }));
}

before(async () => {
  for (const file of ['index.html', 'jupiter.js', 'jupiter.wasm', singleFilePage]) {
    assert.ok(fs.existsSync(path.resolve(siteDir, file)), `${file} is missing: run "make web" first`);
  }
  await serveSite();
  browser = await chromium.launch({ executablePath: findOnPath('chromium') });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// --- the page ---------------------------------------------------------------

// A page whose console errors, uncaught exceptions and failed requests are kept.
async function openPage(context) {
  const page = await context.newPage();
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => page.problems.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) => page.problems.push(`failed: ${request.url()}`));
  return page;
}

async function load(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => Number(document.body.dataset.drawn) >= 1);
}

async function answer(page, text) {
  if (text) await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

async function answerAll(page, answers) {
  for (const text of answers) await answer(page, text);
}

// The canvas as RGB, three bytes a pixel.
async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// --- the desktop program ----------------------------------------------------

// The desktop program's screen at its last question, after these answers,
// in a fresh working directory that holds `settingsFile` when given.
function nativeScreen(answers, settingsFile) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'jupiter-native-'));
  try {
    if (settingsFile !== undefined) fs.writeFileSync(path.join(folder, 'JUPITER.cfg'), settingsFile, 'latin1');
    const ppm = path.join(folder, 'screen.ppm');
    const run = spawnSync(nativeScreenTool, [ppm], { cwd: folder, input: answers.map((a) => a + '\n').join('') });
    assert.ok(run.error === undefined, `${nativeScreenTool}: ${run.error}`);
    const data = fs.readFileSync(ppm);
    const header = `P6\n${WIDTH} ${HEIGHT}\n255\n`;
    assert.equal(data.subarray(0, header.length).toString('latin1'), header);
    return data.subarray(header.length);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

function assertSameScreen(actual, expected, what) {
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

// --- the tests --------------------------------------------------------------

let context;  // the session's browser profile, kept for the reload

test('a whole session typed with the keyboard shows the desktop program\'s screens', async () => {
  context = await browser.newContext({ acceptDownloads: true, viewport: { width: 960, height: 760 } });
  const page = await openPage(context);
  await load(page, siteUrl);
  const requestsAtLoad = served.length;
  assertSameScreen(await canvasPixels(page), nativeScreen([]), 'title screen');

  await answerAll(page, TO_FIRST_RESULT);
  const result = nativeScreen(TO_FIRST_RESULT);
  assertSameScreen(await canvasPixels(page), result, 'result screen');
  await page.screenshot({ path: path.join(outputDir, 'web-page.png') });
  assert.equal(await page.evaluate(() => localStorage.getItem('jupiter:file:JUPITER.cfg')), DEFAULT_SETTINGS_FILE);

  // Typing shows at the cursor within a frame; Backspace and Escape edit it.
  await page.evaluate(() => {
    document.addEventListener('keydown', () => { window.keyAt = performance.now(); }, true);
    new MutationObserver(() => { window.drawnAt = performance.now(); })
      .observe(document.body, { attributes: true, attributeFilter: ['data-drawn'] });
  });
  await page.keyboard.type('xy');
  const latency = await page.evaluate(() => window.drawnAt - window.keyAt);
  console.log(`key to canvas: ${latency.toFixed(2)} ms`);
  assert.ok(latency >= 0 && latency < 1000 / 60, `a typed key took ${latency} ms to reach the canvas`);
  const typed = await canvasPixels(page);
  assert.notDeepEqual(typed, result, 'the typed text is not shown');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('y');
  assertSameScreen(await canvasPixels(page), typed, 'after Backspace and the same key again');
  await page.keyboard.press('Escape');
  assertSameScreen(await canvasPixels(page), result, 'after Escape');

  // A paste takes its first line only: "y" for another date.
  await page.evaluate(() => {
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', 'y\r\nand more');
    document.getElementById('keys').dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true }));
  });
  await page.keyboard.press('Enter');
  await answerAll(page, DATE_AND_TIME);
  assertSameScreen(await canvasPixels(page), result, 'result screen of the second date');

  await answer(page, 'n');
  await page.waitForFunction(() => document.body.dataset.ended === 'true');
  assert.ok(await page.isVisible('#again'), 'no "Start again" link at the end');
  assert.equal(served.length, requestsAtLoad, 'the page asked the network after it had loaded');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('after a reload the settings file is still there and is shown for confirmation', async () => {
  const page = await openPage(context);
  await load(page, siteUrl);
  await answerAll(page, CONTINUE);
  assertSameScreen(await canvasPixels(page), nativeScreen([...CONTINUE, ...DIALOG_DEFAULTS, ...CONTINUE]),
                   'confirmation screen');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('the date and time offered are the browser\'s clock in local time', async () => {
  // 20:00 on 1990 September 15 in India (UTC + 5:30): the local time of the typed session.
  const fresh = await browser.newContext({ timezoneId: 'Asia/Kolkata' });
  await fresh.clock.setFixedTime(new Date('1990-09-15T20:00:00+05:30'));
  await fresh.addInitScript((file) => localStorage.setItem('jupiter:file:JUPITER.cfg', file), DEFAULT_SETTINGS_FILE);
  const page = await openPage(fresh);
  await load(page, siteUrl);
  await answerAll(page, [...CONTINUE, ...ACCEPT_SETTINGS, '', '']);  // the system date and time
  assertSameScreen(await canvasPixels(page), nativeScreen(TO_FIRST_RESULT), 'result screen');
  assert.deepEqual(page.problems, []);
  await fresh.close();
});

test('F12 and the "Save picture" link download the screen as a 1280 x 960 PNG', async () => {
  const page = await openPage(context);
  await load(page, siteUrl);
  await answerAll(page, [...CONTINUE, ...ACCEPT_SETTINGS, ...DATE_AND_TIME]);
  const screen = nativeScreen(TO_FIRST_RESULT);
  for (const save of [() => page.keyboard.press('F12'), () => page.click('#save')]) {
    const [download] = await Promise.all([page.waitForEvent('download'), save()]);
    assert.match(download.suggestedFilename(), /^jupiter-\d{8}-\d{6}\.png$/);
    const image = PNG.sync.read(fs.readFileSync(await download.path()));
    assert.equal(image.width, 1280);
    assert.equal(image.height, 960);
    // Every screen pixel two image pixels wide; the 350 rows stretched to 960.
    let differing = 0;
    for (let y = 0; y < image.height; ++y) {
      const row = Math.floor(y * HEIGHT / image.height);
      for (let x = 0; x < image.width; ++x) {
        const s = (row * WIDTH + (x >> 1)) * 3;
        const p = (y * image.width + x) * 4;  // RGBA, whatever the file's own colour type
        const d = image.data;
        if (d[p] !== screen[s] || d[p + 1] !== screen[s + 1] || d[p + 2] !== screen[s + 2]) ++differing;
      }
    }
    assert.equal(differing, 0, `${differing} pixels of the picture are not the screen's`);
  }
  assert.deepEqual(page.problems, []);
  await page.close();
  await context.close();
});

test('a tap and an on-screen keyboard answer; "Start again" at the end shows the title again', async () => {
  const fresh = await browser.newContext({ hasTouch: true });
  const page = await openPage(fresh);
  await load(page, siteUrl);
  await page.evaluate(() => document.activeElement.blur());
  await page.tap('#picture');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keys', 'the tap did not focus the key input');
  await page.keyboard.insertText('n');  // text as an on-screen keyboard sends it, without key events
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.body.dataset.ended === 'true');
  await page.click('#again');
  await page.waitForFunction(() => Number(document.body.dataset.drawn) >= 1 && !document.body.dataset.ended);
  assertSameScreen(await canvasPixels(page), nativeScreen([]), 'title screen after starting again');
  assert.deepEqual(page.problems, []);
  await fresh.close();
});

test('the failure report waits for a key, then leaves its screen and "Start again"', async () => {
  const fresh = await browser.newContext();
  const overflowing = 'h\r\n57\r\n1e999\r\n15\r\n15\r\n.70\r\n';  // a time zone beyond double range
  await fresh.addInitScript((file) => localStorage.setItem('jupiter:file:JUPITER.cfg', file), overflowing);
  const page = await openPage(fresh);
  await load(page, siteUrl);
  await answerAll(page, [...CONTINUE, ...ACCEPT_SETTINGS]);
  const report = nativeScreen([...CONTINUE, ...ACCEPT_SETTINGS], overflowing);
  assertSameScreen(await canvasPixels(page), report, 'failure report');
  assert.equal(await page.evaluate(() => document.body.dataset.ended), undefined, 'ended before the key');
  await page.keyboard.press('x');
  await page.waitForFunction(() => document.body.dataset.ended === 'true');
  assertSameScreen(await canvasPixels(page), report, 'the last screen');
  assert.ok(await page.isVisible('#again'), 'no "Start again" link at the end');
  assert.deepEqual(page.problems, []);
  await fresh.close();
});

test('the one-file page opens from disk and shows the title screen', async () => {
  const fresh = await browser.newContext();
  const page = await openPage(fresh);
  await load(page, 'file://' + path.resolve(singleFilePage));
  assertSameScreen(await canvasPixels(page), nativeScreen([]), 'title screen from file://');
  assert.deepEqual(page.problems, []);
  await fresh.close();
});

test('size of the download and time to the title screen (measured)', async () => {
  const fresh = await browser.newContext();
  const page = await openPage(fresh);
  const before = served.length;
  const timeToTitle = async () => {
    await load(page, siteUrl);
    return page.evaluate(() => performance.getEntriesByName('jupiter-first-picture')[0].startTime);
  };
  const cold = await timeToTitle();
  const downloaded = served.slice(before);
  const warm = [];
  for (let i = 0; i < 7; ++i) warm.push(await timeToTitle());
  warm.sort((a, b) => a - b);
  const median = warm[Math.floor(warm.length / 2)];

  const files = ['index.html', 'jupiter.js', 'jupiter.wasm'];
  const bytes = files.map((f) => fs.readFileSync(path.join(siteDir, f)));
  const total = bytes.reduce((sum, b) => sum + b.length, 0);
  const gzipped = bytes.reduce((sum, b) => sum + zlib.gzipSync(b, { level: 9 }).length, 0);
  const measured = {
    files: Object.fromEntries(files.map((f, i) => [f, bytes[i].length])),
    totalBytes: total, gzipBytes: gzipped,
    downloadedOnFirstLoad: downloaded.reduce((sum, r) => sum + r.bytes, 0),
    requestsOnFirstLoad: downloaded.map((r) => r.url),
    coldMilliseconds: cold, warmMilliseconds: warm, warmMedianMilliseconds: median,
    singleFileBytes: fs.statSync(singleFilePage).size,
  };
  fs.writeFileSync(path.join(outputDir, 'web-measurements.json'), JSON.stringify(measured, null, 2) + '\n');
  console.log(`page: ${(total / 1000).toFixed(1)} kB (${(gzipped / 1000).toFixed(1)} kB gzip), ` +
              `navigation to title: ${cold.toFixed(0)} ms cold, ${median.toFixed(0)} ms warm (median of 7)`);
  assert.deepEqual(downloaded.map((r) => r.url).sort(), ['/', '/jupiter.js', '/jupiter.wasm']);
  assert.ok(total <= 600_000, `the page is ${total} bytes, more than 600 kB`);
  assert.deepEqual(page.problems, []);
  await fresh.close();
});
