// SPDX-License-Identifier: GPL-3.0-or-later
// The picture in windows of every size, as the browser shows it: below one
// device pixel per screen pixel the report must still read back character
// for character from a screenshot; from one up every pixel keeps its colour,
// and a whole factor draws every column equally wide. On a phone, the hint to
// tap and targets a finger can hit. Screenshots of each go to the output folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { PNG } from 'pngjs';
import {
  CELL_HEIGHT, CELL_WIDTH, COLUMNS, DEFAULT_SETTINGS_FILE, HEIGHT, ROWS, TO_FIRST_RESULT, TO_RESULT_WITH_SETTINGS,
  WIDTH, answerAll, browser, load, nativeRun, openPage, outputDir, site, startBrowserAndSite,
} from './support.mjs';

startBrowserAndSite();

// The result screen of the typed session in a window of this size, with a
// screenshot in device pixels and where the canvas lies in it.
async function resultInWindow(options, name) {
  const context = await browser.newContext(options);
  await context.addInitScript((file) => localStorage.setItem('jupiter:file:JUPITER.cfg', file), DEFAULT_SETTINGS_FILE);
  const page = await openPage(context);
  await load(page, site.url);
  await answerAll(page, TO_RESULT_WITH_SETTINGS);
  await page.evaluate(() => { document.getElementById('cursor').style.display = 'none'; });  // not the screen's
  const file = path.join(outputDir, `layout-${name}.png`);
  const shot = PNG.sync.read(await page.screenshot({ path: file }));
  const ratio = options.deviceScaleFactor || 1;
  const box = await page.locator('#picture').boundingBox();
  const canvas = { left: box.x * ratio, top: box.y * ratio, width: box.width * ratio, height: box.height * ratio };
  return { context, page, shot, canvas };
}

const luminance = (r, g, b) => 0.299 * r + 0.587 * g + 0.114 * b;

// --- reading the report back from a screenshot --------------------------------

// Which pixels of a text cell are drawn in something other than the cell's
// background, 8 x 14 booleans, from the desktop program's screen.
function cellInk(pixels, row, column) {
  const colours = [];
  for (let y = 0; y < CELL_HEIGHT; ++y) {
    for (let x = 0; x < CELL_WIDTH; ++x) {
      const i = ((row * CELL_HEIGHT + y) * WIDTH + column * CELL_WIDTH + x) * 3;
      colours.push([pixels[i], pixels[i + 1], pixels[i + 2]]);
    }
  }
  const key = (c) => c.join(',');
  const counts = new Map();
  for (const c of colours) counts.set(key(c), (counts.get(key(c)) || 0) + 1);
  const background = [...counts].sort((a, b) => b[1] - a[1])[0][0];
  const foreground = colours.find((c) => key(c) !== background) || [170, 170, 170];
  return { ink: colours.map((c) => key(c) !== background), background: background.split(',').map(Number), foreground };
}

// How much of each device pixel along one axis a span of screen pixels
// covers: for the device pixels wholly inside [start, start + count * size),
// the screen pixels 0..count-1 under each and the share of it each covers.
function coverage(start, count, size) {
  const pixels = [];
  for (let device = Math.ceil(start - 1e-9); device + 1 <= start + count * size + 1e-9; ++device) {
    const under = [];
    for (let k = 0; k < count; ++k) {
      const covered = Math.min(device + 1, start + (k + 1) * size) - Math.max(device, start + k * size);
      if (covered > 1e-9) under.push({ k, share: covered });
    }
    pixels.push({ device, under });
  }
  return pixels;
}

// Reads every text cell of the screenshot whose pixels on the desktop screen
// are its character alone (no line of the drawing over it): for each, the
// character whose glyph, scaled to the cell as shown, is nearest to what the
// screenshot shows there. Returns the cells read and the ones misread.
function readBack(shot, canvas, native) {
  const across = canvas.width / WIDTH, down = canvas.height / HEIGHT;
  const cells = [];
  const glyphs = new Map();  // character: the ink most of its cells show
  for (let row = 0; row < ROWS; ++row) {
    for (let column = 0; column < COLUMNS; ++column) {
      const character = [...native.rows[row]][column];
      const cell = { row, column, character, ...cellInk(native.pixels, row, column) };
      cells.push(cell);
      const key = cell.ink.map(Number).join('');
      if (!glyphs.has(character)) glyphs.set(character, new Map());
      glyphs.get(character).set(key, (glyphs.get(character).get(key) || 0) + 1);
    }
  }
  const glyphInk = new Map([...glyphs].map(([c, inks]) => [c, [...inks].sort((a, b) => b[1] - a[1])[0][0]]));
  const glyphPixels = new Map([...glyphInk].map(([c, ink]) => [c, Array.from(ink, Number)]));
  const read = [], misread = [];
  for (const cell of cells) {
    if (cell.ink.map(Number).join('') !== glyphInk.get(cell.character)) continue;  // under the drawing
    const xs = coverage(canvas.left + cell.column * CELL_WIDTH * across, CELL_WIDTH, across);
    const ys = coverage(canvas.top + cell.row * CELL_HEIGHT * down, CELL_HEIGHT, down);
    const dark = luminance(...cell.background), light = luminance(...cell.foreground);
    let best = null, bestError = Infinity;
    for (const [character, ink] of glyphPixels) {
      let error = 0;
      for (const y of ys) {
        for (const x of xs) {
          let expected = 0;
          for (const j of y.under) for (const i of x.under) expected += j.share * i.share * ink[j.k * CELL_WIDTH + i.k];
          const p = (y.device * shot.width + x.device) * 4;
          const seen = (luminance(shot.data[p], shot.data[p + 1], shot.data[p + 2]) - dark) / (light - dark);
          error += (seen - expected) ** 2;
        }
      }
      if (error < bestError) [best, bestError] = [character, error];
    }
    read.push(cell);
    if (best !== cell.character) misread.push(`row ${cell.row + 1} column ${cell.column + 1}: "${cell.character}" read as "${best}"`);
  }
  return { read, misread };
}

// The screen as an area filter scales it to the canvas's place in the
// screenshot: for each device pixel wholly inside, its expected colour.
function areaScaled(pixels, canvas) {
  const xs = coverage(canvas.left, WIDTH, canvas.width / WIDTH), ys = coverage(canvas.top, HEIGHT, canvas.height / HEIGHT);
  const scaled = [];
  for (const y of ys) {
    for (const x of xs) {
      const colour = [0, 0, 0];
      for (const j of y.under) {
        for (const i of x.under) {
          const s = (j.k * WIDTH + i.k) * 3, weight = j.share * i.share;
          for (let c = 0; c < 3; ++c) colour[c] += weight * pixels[s + c];
        }
      }
      scaled.push({ x: x.device, y: y.device, colour });
    }
  }
  return scaled;
}

test('in a 600 x 420 window the report reads back from the screen, every decimal point included', async () => {
  const { context, page, shot, canvas } = await resultInWindow({ viewport: { width: 600, height: 420 } }, '600x420');
  assert.ok(canvas.width < WIDTH, `the picture is ${canvas.width} device pixels wide, not smaller than the screen`);
  const native = nativeRun(TO_FIRST_RESULT);
  const { read, misread } = readBack(shot, canvas, native);
  const points = native.rows.join('').split('.').length - 1;
  assert.equal(read.filter((c) => c.character === '.').length, points, 'a decimal point lies under the drawing');
  assert.ok(points >= 8, `only ${points} decimal points on the result screen`);
  assert.deepEqual(misread, [], `${misread.length} of ${read.length} cells misread at ${canvas.width.toFixed(1)} px`);
  // And pixel by pixel: the desktop program's screen at the same size.
  let worst = 0;
  for (const { x, y, colour } of areaScaled(native.pixels, canvas)) {
    const p = (y * shot.width + x) * 4;
    for (let c = 0; c < 3; ++c) worst = Math.max(worst, Math.abs(shot.data[p + c] - colour[c]));
  }
  assert.ok(worst <= 1, `a device pixel is ${worst} levels from the area-filtered screen`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

// Whether every pixel of the canvas's part of the screenshot has one of the
// screen's own colours (no blend of two: no smoothing).
function onlyScreenColours(shot, canvas, pixels) {
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 3) colours.add(`${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`);
  let blended = 0;
  for (let y = Math.ceil(canvas.top); y < Math.floor(canvas.top + canvas.height); ++y) {
    for (let x = Math.ceil(canvas.left); x < Math.floor(canvas.left + canvas.width); ++x) {
      const p = (y * shot.width + x) * 4;
      if (!colours.has(`${shot.data[p]},${shot.data[p + 1]},${shot.data[p + 2]}`)) ++blended;
    }
  }
  return blended;
}

test('from one device pixel per screen pixel up the picture stays crisp, on a whole factor where it nearly fits', async () => {
  const native = nativeRun(TO_FIRST_RESULT);
  // 1280 x 800: between one and two, not near a whole factor.
  {
    const { context, page, shot, canvas } = await resultInWindow({ viewport: { width: 1280, height: 800 } }, '1280x800');
    assert.ok(canvas.width > WIDTH * 1.25 && canvas.width < WIDTH * 2, `${canvas.width} device pixels wide`);
    assert.equal(onlyScreenColours(shot, canvas, native.pixels), 0, 'pixels blended at 1280 x 800');
    assert.deepEqual(page.problems, []);
    await context.close();
  }
  // 1400 x 1100 allows a little more than two: exactly two, each screen
  // pixel two device pixels wide, the rows by nearest neighbour.
  const { context, page, shot, canvas } = await resultInWindow({ viewport: { width: 1400, height: 1100 } }, '1400x1100');
  assert.equal(canvas.width, 2 * WIDTH);
  assert.equal(canvas.height, 2 * WIDTH * 3 / 4);
  const [left, top] = [Math.round(canvas.left), Math.round(canvas.top)];  // as the browser places it
  let differing = 0;
  for (let y = 0; y < canvas.height; ++y) {
    const row = Math.floor((y + 0.5) * HEIGHT / canvas.height);
    for (let x = 0; x < canvas.width; ++x) {
      const s = (row * WIDTH + (x >> 1)) * 3, p = ((top + y) * shot.width + left + x) * 4;
      if ([0, 1, 2].some((k) => shot.data[p + k] !== native.pixels[s + k])) ++differing;
    }
  }
  assert.equal(differing, 0, `${differing} device pixels are not the screen's, scaled by two`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('on a phone the page says once to tap the picture, and its buttons are big enough for a finger', async () => {
  const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const { context, page } = await resultInWindow(phone, 'phone');
  assert.ok(await page.isVisible('#tap-note'), 'no hint to tap the picture');
  for (const button of ['#save', '#again']) {
    await page.evaluate((b) => { document.querySelector(b).hidden = false; }, button);
    const box = await page.locator(button).boundingBox();
    assert.ok(box.width >= 44 && box.height >= 44, `${button} is ${box.width} x ${box.height} CSS pixels`);
  }
  await page.tap('#picture');
  assert.ok(!(await page.isVisible('#tap-note')), 'the hint stays after the tap');
  assert.deepEqual(page.problems, []);
  await context.close();
});
