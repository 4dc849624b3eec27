// SPDX-License-Identifier: GPL-3.0-or-later
// The picture when it is smaller than the screen, drawn by the page into a
// canvas of device pixels: each device pixel the average of the screen
// pixels it covers, weighted by the area covered (an area filter). Nothing is
// dropped, and a one-pixel stroke keeps a share of its brightness in
// proportion to its area, where nearest-neighbour scaling loses whole columns
// and the browser's own smoothing blurs them by varying amounts.

// For each of `to` pixels that span the same length as `from` pixels, the
// pixels it covers: [first, weight, first + 1, weight, ...], weights adding to 1.
function jupiterAreaWeights(from, to) {
  const size = from / to, all = [];
  for (let d = 0; d < to; ++d) {
    const start = d * size, end = start + size, taps = [];
    for (let s = Math.floor(start); s < end && s < from; ++s) {
      const covered = Math.min(end, s + 1) - Math.max(start, s);
      if (covered > 1e-9) taps.push(s, covered / size);
    }
    all.push(taps);
  }
  return all;
}

// The first and the last-plus-one of the pixels whose taps reach [from, to).
function jupiterReaching(weights, from, to) {
  let first = weights.length, last = 0;
  weights.forEach((taps, d) => {
    if (taps[0] < to && taps[taps.length - 2] >= from) {
      first = Math.min(first, d);
      last = d + 1;
    }
  });
  return [first, last];
}

function jupiterSmallPicture(canvas) {
  const context = canvas.getContext('2d');
  let image = null, across = [], down = [];

  // Area-filters the part of `source` (ImageData, the whole screen) that
  // covers the rectangle of screen pixels given, into the canvas.
  function draw(source, left, top, width, height) {
    if (!image) return;
    const [x0, x1] = jupiterReaching(across, left, left + width);
    const [y0, y1] = jupiterReaching(down, top, top + height);
    const from = source.data, to = image.data, rowBytes = source.width * 4;
    for (let y = y0; y < y1; ++y) {
      const rows = down[y];
      for (let x = x0; x < x1; ++x) {
        const columns = across[x];
        let red = 0, green = 0, blue = 0;
        for (let j = 0; j < rows.length; j += 2) {
          for (let i = 0; i < columns.length; i += 2) {
            const weight = rows[j + 1] * columns[i + 1], s = rows[j] * rowBytes + columns[i] * 4;
            red += weight * from[s];
            green += weight * from[s + 1];
            blue += weight * from[s + 2];
          }
        }
        const d = (y * image.width + x) * 4;
        to[d] = red;  // Uint8ClampedArray: rounded to the nearest and clamped
        to[d + 1] = green;
        to[d + 2] = blue;
        to[d + 3] = 255;
      }
    }
    if (x0 < x1 && y0 < y1) context.putImageData(image, 0, 0, x0, y0, x1 - x0, y1 - y0);
  }

  return {
    draw,
    // Shows `source` at width x height device pixels, or, for 0, hides the canvas.
    resize(source, width, height) {
      canvas.hidden = width === 0;
      if (!width) {
        image = null;
        return;
      }
      if (!image || image.width !== width || image.height !== height) {
        canvas.width = width;
        canvas.height = height;
        image = new ImageData(width, height);
        across = jupiterAreaWeights(source.width, width);
        down = jupiterAreaWeights(source.height, height);
      }
      draw(source, 0, 0, source.width, source.height);
    },
  };
}
