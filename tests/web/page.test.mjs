// SPDX-License-Identifier: GPL-3.0-or-later
// The web page as a user meets it, in Debian's headless Chromium: a whole
// session typed with the keyboard, its screens compared pixel for pixel with
// the desktop program's screen model for the same answers and its text read
// out for screen readers, the settings file after a reload, the F12 picture,
// the one-file page from disk, and nothing in the browser's console. Also
// measures what the page downloads and how long it takes to show the title.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { PNG } from 'pngjs';
import {
  ACCEPT_SETTINGS, CONTINUE, DATE_AND_TIME, DEFAULT_SETTINGS_FILE, DIALOG_DEFAULTS, HEIGHT, TO_FIRST_RESULT,
  TO_RESULT_WITH_SETTINGS, WIDTH, answer, answerAll, assertSameScreen, browser, canvasPixels, load, nativeRun,
  nativeScreen, openPage, outputDir, singleFilePage, site, siteDir, spokenRows, startBrowserAndSite, waitForEnd,
} from './support.mjs';

startBrowserAndSite();

let context;  // the session's browser profile, kept for the reload

test('a whole session typed with the keyboard shows the desktop program\'s screens and speaks its text', async () => {
  context = await browser.newContext({ acceptDownloads: true, viewport: { width: 960, height: 760 } });
  const page = await openPage(context);
  await load(page, site.url);
  assertSameScreen(await canvasPixels(page), nativeScreen([]), 'title screen');
  // Once the service worker keeps the files, the page asks the network nothing.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  const requestsAtLoad = site.requests.length;

  // Each question is read out as it is asked, and the report's rows with the last.
  const { questions } = nativeRun(TO_FIRST_RESULT);
  for (const [i, text] of TO_FIRST_RESULT.entries()) {
    const spoken = await spokenRows(page);
    assert.equal(spoken.at(-1), questions[i].trimEnd(), `question ${i + 1} is not the last row read out`);
    await answer(page, text);
  }
  const result = nativeRun(TO_FIRST_RESULT);
  assertSameScreen(await canvasPixels(page), result.pixels, 'result screen');
  const spoken = await spokenRows(page);
  for (const row of result.rows.map((r) => r.trimEnd()).filter((r) => r)) {
    assert.ok(spoken.includes(row), `the report's row "${row}" was not read out`);
  }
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
  assert.notDeepEqual(typed, result.pixels, 'the typed text is not shown');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('y');
  assertSameScreen(await canvasPixels(page), typed, 'after Backspace and the same key again');
  await page.keyboard.press('Escape');
  assertSameScreen(await canvasPixels(page), result.pixels, 'after Escape');

  // A paste takes its first line only: "y" for another date.
  await page.evaluate(() => {
    const clipboardData = new DataTransfer();
    clipboardData.setData('text/plain', 'y\r\nand more');
    document.getElementById('keys').dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true }));
  });
  await page.keyboard.press('Enter');
  await answerAll(page, DATE_AND_TIME);
  assertSameScreen(await canvasPixels(page), result.pixels, 'result screen of the second date');

  await answer(page, 'n');
  await waitForEnd(page);
  assert.ok(await page.isVisible('#again'), 'no "Start again" at the end');
  assert.deepEqual(site.requests.slice(requestsAtLoad), [], 'the page asked the network after it had loaded');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('after a reload the settings file is still there and is shown for confirmation', async () => {
  const page = await openPage(context);
  await load(page, site.url);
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
  await load(page, site.url);
  await answerAll(page, [...CONTINUE, ...ACCEPT_SETTINGS, '', '']);  // the system date and time
  assertSameScreen(await canvasPixels(page), nativeScreen(TO_FIRST_RESULT), 'result screen');
  assert.deepEqual(page.problems, []);
  await fresh.close();
});

test('F12 and "Save picture", one after the other, download the screen as a 1280 x 960 PNG', async () => {
  const page = await openPage(context);
  await load(page, site.url);
  await answerAll(page, TO_RESULT_WITH_SETTINGS);
  const screen = nativeScreen(TO_FIRST_RESULT);
  for (const save of [() => page.keyboard.press('F12'), () => page.click('#save'), () => page.keyboard.press('F12')]) {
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
  // The click left the focus with the answer: Enter answers the question.
  await answer(page, 'n');
  await waitForEnd(page);
  assert.deepEqual(page.problems, []);  // warnings too: no readback of the canvas
  await page.close();
  await context.close();
});

test('a tap and an on-screen keyboard answer; "Start again" runs the program again in the same page', async () => {
  const fresh = await browser.newContext({ hasTouch: true });
  const page = await openPage(fresh);
  await load(page, site.url);
  await page.evaluate(() => document.activeElement.blur());
  await page.tap('#picture');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keys', 'the tap did not focus the key input');
  await page.keyboard.insertText('n');  // text as an on-screen keyboard sends it, without key events
  await page.keyboard.press('Enter');
  await waitForEnd(page);
  await page.evaluate(() => { window.sameDocument = true; });
  await page.click('#again');
  await page.waitForFunction(() => !document.body.dataset.ended);
  assert.equal(await page.evaluate(() => window.sameDocument), true, 'the page was loaded again');
  assertSameScreen(await canvasPixels(page), nativeScreen([]), 'title screen after starting again');
  assert.ok(!(await page.isVisible('#again')), '"Start again" is still shown');
  // And the second run goes as far as the first.
  await page.keyboard.insertText('n');
  await page.keyboard.press('Enter');
  await waitForEnd(page);
  assert.deepEqual(page.problems, []);
  await fresh.close();
});

test('the failure report waits for a key, then leaves its screen and "Start again"', async () => {
  const fresh = await browser.newContext();
  const overflowing = 'h\r\n57\r\n1e999\r\n15\r\n15\r\n.70\r\n';  // a time zone beyond double range
  await fresh.addInitScript((file) => localStorage.setItem('jupiter:file:JUPITER.cfg', file), overflowing);
  const page = await openPage(fresh);
  await load(page, site.url);
  await answerAll(page, [...CONTINUE, ...ACCEPT_SETTINGS]);
  const report = nativeScreen([...CONTINUE, ...ACCEPT_SETTINGS], overflowing);
  assertSameScreen(await canvasPixels(page), report, 'failure report');
  assert.equal(await page.evaluate(() => document.body.dataset.ended), undefined, 'ended before the key');
  await page.keyboard.press('x');
  await waitForEnd(page);
  assertSameScreen(await canvasPixels(page), report, 'the last screen');
  assert.ok(await page.isVisible('#again'), 'no "Start again" at the end');
  assert.deepEqual(page.problems, []);
  await fresh.close();
});

test('the one-file page opens from disk and runs a session there', async () => {
  const fresh = await browser.newContext();
  const page = await openPage(fresh);
  await load(page, 'file://' + path.resolve(singleFilePage));
  assertSameScreen(await canvasPixels(page), nativeScreen([]), 'title screen from file://');
  await answerAll(page, TO_FIRST_RESULT);
  assertSameScreen(await canvasPixels(page), nativeScreen(TO_FIRST_RESULT), 'result screen from file://');
  assert.deepEqual(page.problems, []);
  await fresh.close();
});

test('size of the download and time to the title screen (measured)', async () => {
  const fresh = await browser.newContext();
  const page = await openPage(fresh);
  const before = site.requests.length;
  const timeToTitle = async () => {
    await load(page, site.url);
    return page.evaluate(() => performance.getEntriesByName('jupiter-first-picture')[0].startTime);
  };
  const cold = await timeToTitle();
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  const downloaded = site.requests.slice(before);
  const warm = [];
  for (let i = 0; i < 7; ++i) warm.push(await timeToTitle());
  warm.sort((a, b) => a - b);
  const median = warm[Math.floor(warm.length / 2)];

  const files = ['index.html', 'jupiter.js', 'jupiter.wasm', 'service-worker.js'];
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
  // Each file once: the service worker keeps what the page has just loaded.
  assert.deepEqual(downloaded.map((r) => r.url).sort(), ['/', '/jupiter.js', '/jupiter.wasm', '/service-worker.js']);
  assert.ok(total <= 600_000, `the page is ${total} bytes, more than 600 kB`);
  assert.deepEqual(page.problems, []);
  await fresh.close();
});
