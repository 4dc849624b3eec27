// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web display: the canvas, the cursor over it, the
// keys typed, the files kept in the browser's storage and the picture saved
// with F12 or the "Save picture" link. The program calls it from
// WebDisplay.cpp; nothing here knows what the program shows.
var jupiterPage = (function () {
  'use strict';
  var KEY = { text: 1, paste: 2, enter: 3, backspace: 4, escape: 5, other: 6 };
  var STORAGE_PREFIX = 'jupiter:file:';
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d');
  var cursor = document.getElementById('cursor');
  var keys = document.getElementById('keys');
  var keyQueue = [];
  var wakeProgram = null;
  var imageRows = [], imageWidth = 0;
  var ended = false;

  function queueKey(kind, text) {
    if (ended) return;
    keyQueue.push({ kind: kind, text: text || '' });
    if (wakeProgram) {
      var wake = wakeProgram;
      wakeProgram = null;
      wake();
    }
  }

  // "jupiter-YYYYMMDD-HHMMSS.png" from the local clock, as the desktop names it.
  function pictureName(now) {
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return 'jupiter-' + now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' +
      two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds()) + '.png';
  }

  // The canvas at the picture's size: every screen pixel as wide as
  // imageWidth / canvas.width image pixels, the rows as the program laid them out.
  function savePicture() {
    if (!imageRows.length) return;
    var source = context.getImageData(0, 0, canvas.width, canvas.height).data;
    var picture = document.createElement('canvas');
    picture.width = imageWidth;
    picture.height = imageRows.length;
    var pictureContext = picture.getContext('2d');
    var image = pictureContext.createImageData(picture.width, picture.height);
    for (var y = 0; y < picture.height; ++y) {
      var from = imageRows[y] * canvas.width;
      for (var x = 0; x < picture.width; ++x) {
        var s = (from + Math.floor(x * canvas.width / picture.width)) * 4, d = (y * picture.width + x) * 4;
        image.data[d] = source[s];
        image.data[d + 1] = source[s + 1];
        image.data[d + 2] = source[s + 2];
        image.data[d + 3] = 255;
      }
    }
    pictureContext.putImageData(image, 0, 0);
    var name = pictureName(new Date());
    picture.toBlob(function (blob) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    }, 'image/png');
  }

  var namedKeys = { Enter: KEY.enter, Backspace: KEY.backspace, Escape: KEY.escape };

  document.addEventListener('keydown', function (event) {
    if (event.key === 'F12') {
      event.preventDefault();
      savePicture();
      return;
    }
    if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;  // the input event brings it
    // AltGr arrives as Ctrl+Alt on some systems and types characters, as Alt does on a Mac.
    var altGraph = event.getModifierState('AltGraph') || (event.ctrlKey && event.altKey);
    if ((event.ctrlKey || event.metaKey) && !altGraph) {
      if (!(event.key === 'v' || event.key === 'V')) queueKey(KEY.other);
      return;  // Ctrl+V arrives as a paste event
    }
    if (namedKeys[event.key]) {
      event.preventDefault();
      queueKey(namedKeys[event.key]);
    } else if (event.key.length === 1 || /^[\uD800-\uDBFF][\uDC00-\uDFFF]$/.test(event.key)) {
      event.preventDefault();
      queueKey(KEY.text, event.key);
    } else if (!/^(Shift|Control|Alt|Meta|CapsLock|Tab)$/.test(event.key)) {
      queueKey(KEY.other);
    }
  });
  document.addEventListener('paste', function (event) {
    event.preventDefault();
    queueKey(KEY.paste, (event.clipboardData || window.clipboardData).getData('text'));
  });
  // An on-screen keyboard types into the invisible input without telling the
  // key; what arrives there is passed on and the input emptied again.
  keys.addEventListener('input', function (event) {
    if (event.isComposing) return;
    if (event.inputType === 'deleteContentBackward') queueKey(KEY.backspace);
    else if (event.inputType === 'insertLineBreak') queueKey(KEY.enter);
    else if (keys.value) queueKey(KEY.text, keys.value);
    keys.value = '';
  });
  keys.addEventListener('compositionend', function () {
    if (keys.value) queueKey(KEY.text, keys.value);
    keys.value = '';
  });
  // A tap on the picture brings up an on-screen keyboard, typing into the input.
  document.getElementById('picture').addEventListener('click', function () { keys.focus(); });
  document.getElementById('save').addEventListener('click', function (event) {
    event.preventDefault();
    savePicture();
  });
  document.getElementById('again').addEventListener('click', function (event) {
    event.preventDefault();
    location.reload();
  });

  function latin1(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
  }

  // The working directory's files, byte for byte, one latin-1 string each.
  function workingFiles(fs) {
    var files = {};
    fs.readdir('.').forEach(function (name) {
      if (fs.isFile(fs.stat(name).mode)) files[name] = latin1(fs.readFile(name));
    });
    return files;
  }

  return {
    whenKey: function (wake) {
      if (keyQueue.length) wake();
      else wakeProgram = wake;
    },
    nextKeyKind: function () { return keyQueue.length ? keyQueue[0].kind : 0; },
    nextKeyText: function () { return keyQueue.length ? keyQueue[0].text : ''; },
    dropKey: function () { keyQueue.shift(); },
    open: function (width, height, rows, pictureWidth) {
      canvas.width = width;
      canvas.height = height;
      imageRows = rows;
      imageWidth = pictureWidth;
      keys.focus();
    },
    putPixels: function (rgba, width, height, left, top, changedWidth, changedHeight) {
      context.putImageData(new ImageData(rgba, width, height), 0, 0, left, top, changedWidth, changedHeight);
      // For whoever measures the page: when the first screen was drawn, and how many since.
      if (!document.body.dataset.drawn) performance.mark('jupiter-first-picture');
      document.body.dataset.drawn = String(Number(document.body.dataset.drawn || 0) + 1);
    },
    placeCursor: function (x, y, width, height, colour) {
      var style = cursor.style;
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
    hideCursor: function () { cursor.hidden = true; },
    restoreFiles: function (fs) {
      try {
        for (var i = 0; i < localStorage.length; ++i) {
          var key = localStorage.key(i);
          if (key.indexOf(STORAGE_PREFIX) !== 0) continue;
          var text = localStorage.getItem(key), bytes = new Uint8Array(text.length);
          for (var j = 0; j < text.length; ++j) bytes[j] = text.charCodeAt(j);
          fs.writeFile(key.substring(STORAGE_PREFIX.length), bytes);
        }
      } catch (e) {
        // No storage (blocked, or private browsing): the files last for this visit only.
      }
    },
    keepFiles: function (fs) {
      try {
        var files = workingFiles(fs);
        for (var name in files) {
          if (localStorage.getItem(STORAGE_PREFIX + name) !== files[name]) localStorage.setItem(STORAGE_PREFIX + name, files[name]);
        }
        for (var i = localStorage.length - 1; i >= 0; --i) {
          var key = localStorage.key(i);
          if (key.indexOf(STORAGE_PREFIX) === 0 && !(key.substring(STORAGE_PREFIX.length) in files)) localStorage.removeItem(key);
        }
      } catch (e) {
        // As above: without storage the program still runs.
      }
    },
    end: function () {
      ended = true;
      keyQueue = [];
      cursor.hidden = true;
      document.getElementById('again').hidden = false;
      document.body.dataset.ended = 'true';
    },
  };
})();
