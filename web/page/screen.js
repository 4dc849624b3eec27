// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the program's screen: the canvas sized to the window, the
// cursor over it, and the PNG that F12 or "Save picture" makes from the
// pixels the program drew.

// The screen is shown at the original display's 4:3 shape: its pixel columns
// across the width, its rows stretched over three quarters of it.
const jupiterHeightPerWidth = 3 / 4;

// Below one device pixel per screen pixel, nearest-neighbour scaling drops
// whole pixel columns and rows, and with them the one-pixel strokes of the
// font (a decimal point vanishes), so there the page draws the picture
// itself, area-filtered (small-picture.js). From one up the browser scales it
// crisp; a whole factor, which draws every column equally wide, is taken
// whenever it keeps at least this share of the width the window allows.
const jupiterWholeFactorShare = 0.8;

function jupiterScreen(document) {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const small = jupiterSmallPicture(document.getElementById('small-screen'));
  const picture = document.getElementById('picture');
  const room = picture.parentElement;
  const cursor = document.getElementById('cursor');
  let shown = new ImageData(canvas.width, canvas.height);  // what the canvas holds, kept for the PNG
  let imageRows = [], imageWidth = 0;                       // the PNG's layout (PngImage.h)

  // Device pixels per screen pixel across: the largest that fits the room,
  // or the whole factor below it.
  function scaleFor(roomWidth, roomHeight, devicePixelRatio) {
    const fits = Math.min(roomWidth, roomHeight / jupiterHeightPerWidth) * devicePixelRatio / canvas.width;
    const whole = Math.floor(fits);
    return whole >= 1 && whole >= fits * jupiterWholeFactorShare ? whole : Math.max(fits, 0);
  }

  // The picture in the middle of the room, in whole device pixels from the
  // window's corner, so that no device pixel falls between two of the picture's.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const box = room.getBoundingClientRect();
    const scale = scaleFor(box.width, box.height, ratio);
    const width = Math.floor(canvas.width * scale), height = Math.round(width * jupiterHeightPerWidth);
    const snapped = (start, free) => Math.round((start + free / 2) * ratio) / ratio - start;
    picture.style.left = snapped(box.left, box.width - width / ratio) + 'px';
    picture.style.top = snapped(box.top, box.height - height / ratio) + 'px';
    picture.style.width = width / ratio + 'px';
    picture.style.height = height / ratio + 'px';
    small.resize(shown, scale < 1 ? width : 0, height);
    canvas.hidden = scale < 1;
  }
  new ResizeObserver(fit).observe(room);
  // And when only the device pixel ratio changes (the window moved to another display).
  (function watchRatio() {
    window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      fit();
      watchRatio();
    }, { once: true });
  })();

  // "jupiter-YYYYMMDD-HHMMSS.png" from the local clock, as the desktop names it.
  function pictureName(now) {
    const two = (n) => String(n).padStart(2, '0');
    return 'jupiter-' + now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' +
      two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds()) + '.png';
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  return {
    open(width, height, rows, pictureWidth) {
      canvas.width = width;
      canvas.height = height;
      shown = new ImageData(width, height);
      imageRows = rows;
      imageWidth = pictureWidth;
      picture.hidden = false;
      fit();
    },

    // Copies the rectangle that changed from the program's RGBA screen
    // (`rgba`, a view of its memory, valid only during the call) into the
    // kept pixels and the canvas.
    putPixels(rgba, left, top, width, height) {
      const rowBytes = shown.width * 4;
      for (let y = top; y < top + height; ++y) {
        const from = y * rowBytes + left * 4;
        shown.data.set(rgba.subarray(from, from + width * 4), from);
      }
      context.putImageData(shown, 0, 0, left, top, width, height);
      small.draw(shown, left, top, width, height);
    },

    placeCursor(x, y, width, height, colour) {
      const style = cursor.style;
      style.left = (100 * x / canvas.width) + '%';
      style.top = (100 * y / canvas.height) + '%';
      style.width = (100 * width / canvas.width) + '%';
      style.height = (100 * height / canvas.height) + '%';
      style.background = colour;
      // Blinking starts again with every key, then the cursor stays lit.
      cursor.hidden = false;
      cursor.classList.remove('blinking');
      void cursor.offsetWidth;
      cursor.classList.add('blinking');
    },
    hideCursor() { cursor.hidden = true; },

    // The kept pixels at the picture's size: every screen pixel as wide as
    // imageWidth / screen width image pixels, the rows as the program laid
    // them out. Nothing is read back from the canvas.
    savePicture() {
      if (!imageRows.length) return;
      const image = new ImageData(imageWidth, imageRows.length);
      for (let y = 0; y < image.height; ++y) {
        const from = imageRows[y] * shown.width;
        for (let x = 0; x < image.width; ++x) {
          const s = (from + Math.floor(x * shown.width / image.width)) * 4, d = (y * image.width + x) * 4;
          image.data.set(shown.data.subarray(s, s + 4), d);
        }
      }
      const drawn = document.createElement('canvas');
      drawn.width = image.width;
      drawn.height = image.height;
      drawn.getContext('2d').putImageData(image, 0, 0);
      const name = pictureName(new Date());
      drawn.toBlob((blob) => download(blob, name), 'image/png');
    },
  };
}
