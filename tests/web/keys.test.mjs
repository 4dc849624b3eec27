// SPDX-License-Identifier: GPL-3.0-or-later
// The keys on the page: Enter and Space on a focused button press it, Alt
// with a letter is the browser's, and a word an on-screen keyboard composes
// shows as it grows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  DEFAULT_SETTINGS_FILE, TO_RESULT_WITH_SETTINGS, answerAll, assertSameScreen, browser, canvasPixels, load,
  nativeScreen, openPage, site, startBrowserAndSite, waitForEnd,
} from './support.mjs';

startBrowserAndSite();

// A fresh profile whose JUPITER.cfg holds the defaults, at the title screen.
async function pageWithSettings(options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, ...options });
  await context.addInitScript((file) => localStorage.setItem('jupiter:file:JUPITER.cfg', file), DEFAULT_SETTINGS_FILE);
  const page = await openPage(context);
  await load(page, site.url);
  return page;
}

test('Enter and Space on a focused button press it, and answer nothing', async () => {
  const page = await pageWithSettings();
  await answerAll(page, TO_RESULT_WITH_SETTINGS);
  const result = await canvasPixels(page);
  for (const key of ['Enter', ' ']) {
    await page.focus('#save');
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press(key)]);
    assert.match(download.suggestedFilename(), /^jupiter-\d{8}-\d{6}\.png$/, `${JSON.stringify(key)} on "Save picture"`);
    assertSameScreen(await canvasPixels(page), result, `${JSON.stringify(key)} on "Save picture" reached the program`);
  }
  await page.focus('#keys');
  await answerAll(page, ['n']);
  await waitForEnd(page);
  for (const key of ['Enter', ' ']) {
    await page.focus('#again');
    await page.keyboard.press(key);
    await page.waitForFunction(() => !document.body.dataset.ended);
    assertSameScreen(await canvasPixels(page), nativeScreen([]), `${JSON.stringify(key)} on "Start again"`);
    await answerAll(page, ['n']);
    await waitForEnd(page);
  }
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test('Alt with a letter is the browser\'s and types nothing; AltGr types its character', async () => {
  const page = await pageWithSettings();
  const title = await canvasPixels(page);
  // Whether the page kept the last key from the browser, seen after the page's own listener.
  await page.evaluate(() => window.addEventListener('keydown', (event) => { window.kept = event.defaultPrevented; }));
  for (const key of ['Alt+d', 'Alt+f', 'Alt+Shift+D']) {
    await page.keyboard.press(key);
    assert.equal(await page.evaluate(() => window.kept), false, `the page kept ${key} from the browser`);
    assertSameScreen(await canvasPixels(page), title, `${key} typed something`);
  }
  // Ctrl+Alt is AltGr on some systems, and types (here an "@").
  await page.evaluate(() => document.getElementById('keys').dispatchEvent(
    new KeyboardEvent('keydown', { key: '@', ctrlKey: true, altKey: true, bubbles: true })));
  await page.waitForFunction(() => Number(document.body.dataset.drawn) >= 2);
  assert.notDeepEqual(await canvasPixels(page), title, 'AltGr typed nothing');
  assert.deepEqual(page.problems, []);
  await page.context().close();
});

test('a word composed on an on-screen keyboard shows as it grows, and as typed once committed', async () => {
  const page = await pageWithSettings({ hasTouch: true });
  await answerAll(page, ['', '', 'n']);  // continue, accept the settings, not the system date
  const cdp = await page.context().newCDPSession(page);
  const compose = (text) => cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  const typedScreen = async (text) => {
    await page.keyboard.press('Escape');
    await page.keyboard.type(text);
    return canvasPixels(page);
  };
  const question = await canvasPixels(page);

  await compose('199');
  const composing = await canvasPixels(page);
  assert.notDeepEqual(composing, question, 'nothing shows while the word is composed');
  await compose('19');
  const shrunk = await canvasPixels(page);
  await cdp.send('Input.insertText', { text: '1990,9,15' });  // commits the composition
  const committed = await canvasPixels(page);

  assertSameScreen(composing, await typedScreen('199'), 'while composing "199"');
  assertSameScreen(shrunk, await typedScreen('19'), 'after the composition shrank to "19"');
  assertSameScreen(committed, await typedScreen('1990,9,15'), 'once committed');
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
