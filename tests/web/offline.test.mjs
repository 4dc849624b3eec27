// SPDX-License-Identifier: GPL-3.0-or-later
// The page without the network and with a broken site: after a first visit
// it opens and runs offline, "Start again" included; a new build replaces the
// cached one; a missing or damaged program, or JavaScript turned off, leaves
// a line that says what failed.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  TO_FIRST_RESULT, answer, answerAll, assertSameScreen, browser, canvasPixels, copyOfSite, load, nativeScreen,
  openPage, site, siteDir, startBrowserAndSite, waitForEnd, writeServiceWorker,
} from './support.mjs';

// A copy of the site to change (a new build), one without the WebAssembly,
// one with it cut short and one without the script.
const newBuild = copyOfSite(), missing = copyOfSite(), truncated = copyOfSite(), noScript = copyOfSite();
fs.rmSync(path.join(missing, 'jupiter.wasm'));
fs.rmSync(path.join(noScript, 'jupiter.js'));
const program = fs.readFileSync(path.join(siteDir, 'jupiter.wasm'));
fs.writeFileSync(path.join(truncated, 'jupiter.wasm'), program.subarray(0, program.length / 2));

startBrowserAndSite({
  '/': siteDir, '/new/': newBuild, '/missing/': missing, '/truncated/': truncated, '/no-script/': noScript,
});
after(() => {
  for (const folder of [newBuild, missing, truncated, noScript]) fs.rmSync(folder, { recursive: true, force: true });
});

// Opens `url` once, until the service worker has cached the page's files.
async function firstVisit(context, url) {
  const page = await openPage(context);
  await load(page, url);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  assert.deepEqual(page.problems, []);
  await page.close();
}

test('after a first visit the page opens and runs a whole session offline, "Start again" included', async () => {
  const context = await browser.newContext();
  await firstVisit(context, site.url);
  await context.setOffline(true);
  const requests = site.requests.length;
  const page = await openPage(context);
  await load(page, site.url);
  await answerAll(page, TO_FIRST_RESULT);
  assertSameScreen(await canvasPixels(page), nativeScreen(TO_FIRST_RESULT), 'result screen offline');
  await answer(page, 'n');
  await waitForEnd(page);
  await page.click('#again');
  await page.waitForFunction(() => !document.body.dataset.ended);
  assertSameScreen(await canvasPixels(page), nativeScreen([]), 'title screen after "Start again" offline');
  await page.reload();
  await page.waitForFunction(() => Number(document.body.dataset.drawn) >= 1);
  assert.equal(site.requests.length, requests, 'the server was asked while offline');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a new build of the site replaces the cached one at the next visit, and the old cache goes', async () => {
  const context = await browser.newContext();
  const url = site.url + 'new/';
  await firstVisit(context, url);
  // The new build: another page, and its service worker as the build writes it.
  const index = path.join(newBuild, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<title>New build: '));
  writeServiceWorker(newBuild);

  // The visit after the deployment runs the old build from the cache and
  // installs the new one, which takes over; the next visit is the new build.
  const page = await openPage(context);
  await page.addInitScript(() => navigator.serviceWorker.addEventListener('controllerchange', () => console.log('new worker')));
  const replaced = page.waitForEvent('console', (message) => message.text() === 'new worker');
  await load(page, url);
  assert.doesNotMatch(await page.title(), /^New build: /, 'the old build was not served from the cache');
  await replaced;
  await load(page, url);
  assert.match(await page.title(), /^New build: /, 'the page is still the old build');
  const caches = await page.evaluate(() => caches.keys());
  assert.equal(caches.filter((name) => name.includes('/new/')).length, 1, `caches: ${caches}`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a missing or damaged program says so on the page, as does JavaScript turned off', async () => {
  const failures = [['missing', /jupiter\.wasm: HTTP 404/], ['truncated', /jupiter\.wasm: .*Compile/i],
                    ['no-script', /jupiter\.js is missing/]];
  for (const [broken, cause] of failures) {
    const context = await browser.newContext();
    const page = await openPage(context);
    await page.goto(site.url + broken + '/');
    const failure = page.locator('#failure');
    await failure.waitFor({ state: 'visible' });
    const text = await failure.textContent();
    assert.match(text, cause, `${broken}: ${text}`);
    assert.match(text, /Reloading the page may help\.$/);
    assert.ok(!(await page.isVisible('#picture')) && !(await page.isVisible('#save')), `${broken}: the picture is still shown`);
    await context.close();
  }
  const context = await browser.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(site.url);
  assert.match(await page.locator('noscript').evaluate((n) => n.parentElement.innerText), /turn JavaScript on/);
  assert.ok(!(await page.isVisible('#picture')) && !(await page.isVisible('#save')), 'without JavaScript the picture is shown');
  await context.close();
});
