// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web display, which the program calls from
// WebDisplay.cpp: the picture, the keys, the spoken text, the files and the
// lines under the picture. Nothing here knows what the program shows.
//
// The page outlives each run of the program. Each run is a new instance of
// the module (this code runs in each); the first makes the page and the later
// ones, started by "Start again", are handed it. The WebAssembly is compiled
// once per visit, so a new run needs no network.

// The program's WebAssembly: the file beside the page, or the copy that the
// one-file page holds in a script element (web/OneFilePage.cmake).
function jupiterCompileProgram(document) {
  const held = document.getElementById('program');
  if (held) return WebAssembly.compile(Uint8Array.from(atob(held.textContent), (c) => c.charCodeAt(0)));
  return fetch('jupiter.wasm').then((response) => {
    if (!response.ok) throw new Error('HTTP ' + response.status + ' ' + response.statusText);
    // Compiled while it downloads, when the server says what it is.
    if (response.headers.get('Content-Type') === 'application/wasm') return WebAssembly.compileStreaming(response);
    return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
  });
}

// Keeps the page's files for use offline (web/service-worker.js.in). The
// one-file page has none to keep, and file:// has no service workers.
function jupiterKeepForOffline(navigator, window) {
  if (!navigator.serviceWorker || !/^https?:$/.test(window.location.protocol)) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch(() => {
      // The page still works while online.
    });
  });
}

// `newRun(page)` starts another run of the program on this page.
function jupiterMakePage(newRun) {
  const body = document.body;
  const notes = jupiterNotes(document);
  const screen = jupiterScreen(document);
  const keyboard = jupiterKeyboard(document, () => screen.savePicture());
  const spoken = jupiterSpokenText(document.getElementById('spoken'));
  const files = jupiterFiles(() => notes.storageUnavailable());
  const again = document.getElementById('again');
  let compiled = null;

  notes.zone(new Date());
  const touch = window.matchMedia('(pointer: coarse)').matches;
  notes.tapHint(touch);

  // A tap on the picture brings up an on-screen keyboard, typing into the input.
  document.getElementById('picture').addEventListener('click', () => {
    keyboard.focus();
    notes.tapHint(false);
  });
  for (const button of document.querySelectorAll('nav button')) {
    // A click leaves the focus where it was, so that Enter still answers.
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }
  document.getElementById('save').addEventListener('click', () => screen.savePicture());
  again.addEventListener('click', () => {
    again.hidden = true;
    delete body.dataset.ended;
    keyboard.start();
    keyboard.focus();
    newRun(page);
  });
  if (!document.getElementById('program')) jupiterKeepForOffline(navigator, window);

  const page = {
    // Emscripten's Module.instantiateWasm: the instance for this run.
    instantiate(imports, receive) {
      compiled = compiled || jupiterCompileProgram(document);
      compiled.then(
        (module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module),
                                                                   (error) => page.stopped(error)),
        (error) => notes.failure('The program could not be loaded (jupiter.wasm: ' + error.message + ').'));
      return {};
    },
    // Emscripten's Module.onAbort.
    stopped(what) {
      keyboard.stop();
      notes.failure('The program stopped (' + what + ').');
    },

    whenKey: keyboard.whenKey,
    nextKeyKind: keyboard.nextKind,
    nextKeyText: keyboard.nextText,
    dropKey: keyboard.drop,
    open(width, height, rows, pictureWidth) {
      screen.open(width, height, rows, pictureWidth);
      document.querySelector('nav').hidden = false;
      keyboard.focus();
    },
    putPixels(rgba, left, top, width, height) {
      screen.putPixels(rgba, left, top, width, height);
      // For whoever measures the page: when the first screen was drawn, and how many since.
      if (!body.dataset.drawn) performance.mark('jupiter-first-picture');
      body.dataset.drawn = String(Number(body.dataset.drawn || 0) + 1);
    },
    placeCursor: screen.placeCursor,
    hideCursor: screen.hideCursor,
    speak: spoken.add,
    restoreFiles: files.restore,
    keepFiles: files.keep,
    end() {
      keyboard.stop();
      screen.hideCursor();
      again.hidden = false;
      body.dataset.ended = 'true';
    },
  };
  return page;
}

var jupiterPage = Module['jupiterPage'] || jupiterMakePage(Module['jupiterNewRun']);
Module['instantiateWasm'] = jupiterPage.instantiate;
Module['onAbort'] = jupiterPage.stopped;
