// SPDX-License-Identifier: GPL-3.0-or-later
// The lines under the picture: the answer to "Enter Time Zone" for the
// browser's own zone, and what happens when the browser keeps no settings.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  CONTINUE, DATE_AND_TIME, DIALOG_DEFAULTS, TO_FIRST_RESULT, answer, answerAll, assertSameScreen, browser,
  canvasPixels, load, nativeScreen, openPage, site, spokenRows, startBrowserAndSite, waitForEnd,
} from './support.mjs';

startBrowserAndSite();

const zoneNote = (page) => page.locator('#zone-note');

test('before the first question the page says what to answer for its own time zone, daylight saving included', async () => {
  const cases = [
    { zone: 'Europe/Berlin', at: '2026-01-15T12:00:00Z', line: "UTC+01:00: answer -1 at 'Enter Time Zone'" },
    { zone: 'Europe/Berlin', at: '2026-07-15T12:00:00Z', line: "UTC+02:00: answer -2 at 'Enter Time Zone'" },
    { zone: 'Asia/Kolkata', at: '2026-01-15T12:00:00Z',
      line: "UTC+05:30: answer -5.5 at 'Enter Time Zone', and type times 30 minutes later than your clock (the program drops them)" },
    { zone: 'America/St_Johns', at: '2026-01-15T12:00:00Z',
      line: "UTC-03:30: answer 3.5 at 'Enter Time Zone', and type times 30 minutes later than your clock (the program drops them)" },
    { zone: 'America/New_York', at: '2026-01-15T12:00:00Z', line: "UTC-05:00: answer 5 at 'Enter Time Zone'" },
    { zone: 'UTC', at: '2026-07-15T12:00:00Z', line: "UTC+00:00: answer 0 at 'Enter Time Zone'" },
  ];
  for (const { zone, at, line } of cases) {
    const context = await browser.newContext({ timezoneId: zone });
    await context.clock.setFixedTime(new Date(at));
    const page = await openPage(context);
    await load(page, site.url);
    assert.equal((await zoneNote(page).textContent()).replace(/\.$/, ''), `Your browser's time zone is ${line}`,
                 `${zone} on ${at}`);
    assert.ok(await zoneNote(page).isVisible(), `${zone}: the line is not shown`);
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

test('what the page suggests for its time zone gives the right Universal Time', async () => {
  // 20:00 in India is 14:30 UT.
  const context = await browser.newContext({ timezoneId: 'Asia/Kolkata' });
  await context.clock.setFixedTime(new Date('1990-09-15T20:00:00+05:30'));
  const page = await openPage(context);
  await load(page, site.url);
  const [, zone, later] = (await zoneNote(page).textContent()).match(/answer (\S+) at .* type times (\d+) minutes later/);
  await answerAll(page, [...CONTINUE, '', zone, '', '', '', ...CONTINUE, '', '', 'n', `20,${later},0`]);
  const spoken = await spokenRows(page);
  assert.ok(spoken.includes('Time (H,M,S UT): 14 , 30 , 0'), `the report is not for 14:30 UT: ${spoken.slice(-16).join('\n')}`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

// Storage that refuses: reading it throws (blocked), or writing it does (full).
const refusals = {
  blocked: () => Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
  }),
  full: () => {
    Storage.prototype.setItem = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  },
};

test('where storage is blocked or full, a line says so and the settings last for the visit', async () => {
  for (const [refusal, refuse] of Object.entries(refusals)) {
    const context = await browser.newContext();
    await context.addInitScript(refuse);
    const page = await openPage(context);
    await load(page, site.url);
    await answerAll(page, [...CONTINUE, ...DIALOG_DEFAULTS]);
    assert.ok(await page.isVisible('#storage-note'), `storage ${refusal}: no line says so`);
    // The rest of the session, then once more: the settings are still there.
    await answerAll(page, [...CONTINUE, '', ...DATE_AND_TIME, 'n']);
    await waitForEnd(page);
    await page.click('#again');
    await page.waitForFunction(() => !document.body.dataset.ended);
    await answer(page, '');
    assertSameScreen(await canvasPixels(page), nativeScreen([...TO_FIRST_RESULT.slice(0, 7)]),
                     `storage ${refusal}: the confirmation of the settings after "Start again"`);
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});
