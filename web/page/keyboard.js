// SPDX-License-Identifier: GPL-3.0-or-later
// The keys typed on the page, queued for the program, which takes them one
// by one when it wakes (WebDisplay.cpp numbers the kinds the same way).

const jupiterKeyKind = { text: 1, paste: 2, enter: 3, backspace: 4, escape: 5, other: 6, composition: 7 };

// `savePicture` is called for F12. Returns the queue the display reads.
function jupiterKeyboard(document, savePicture) {
  const keys = document.getElementById('keys');  // the input an on-screen keyboard types into
  let queue = [];
  let wakeProgram = null;
  let listening = true;

  function add(kind, text) {
    if (!listening) return;
    queue.push({ kind, text: text || '' });
    if (wakeProgram) {
      const wake = wakeProgram;
      wakeProgram = null;
      wake();
    }
  }

  const namedKeys = { Enter: jupiterKeyKind.enter, Backspace: jupiterKeyKind.backspace, Escape: jupiterKeyKind.escape };
  const isOneCharacter = (key) => key.length === 1 || /^[\uD800-\uDBFF][\uDC00-\uDFFF]$/.test(key);

  document.addEventListener('keydown', (event) => {
    if (event.key === 'F12') {
      event.preventDefault();
      savePicture();
      return;
    }
    if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;  // the input event brings it
    // Enter and Space on a focused button press the button.
    if (event.target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ')) return;
    // AltGr arrives as Ctrl+Alt on some systems and types characters; Alt
    // with a key belongs to the browser (Alt+D, Alt+F and its other menus).
    const altGraph = event.getModifierState('AltGraph') || (event.ctrlKey && event.altKey);
    if (event.altKey && !altGraph) return;
    if ((event.ctrlKey || event.metaKey) && !altGraph) {
      if (!(event.key === 'v' || event.key === 'V')) add(jupiterKeyKind.other);
      return;  // Ctrl+V arrives as a paste event
    }
    if (namedKeys[event.key]) {
      event.preventDefault();
      add(namedKeys[event.key]);
    } else if (isOneCharacter(event.key)) {
      event.preventDefault();
      add(jupiterKeyKind.text, event.key);
    } else if (!/^(Shift|Control|Alt|AltGraph|Meta|CapsLock|Tab)$/.test(event.key)) {
      add(jupiterKeyKind.other);
    }
  });
  document.addEventListener('paste', (event) => {
    event.preventDefault();
    add(jupiterKeyKind.paste, event.clipboardData.getData('text'));
  });

  // An on-screen keyboard types into the invisible input without telling the
  // key. A word being composed is shown as it grows (and shrinks); what is
  // committed is passed on and the input emptied again.
  keys.addEventListener('input', (event) => {
    if (event.isComposing) {
      add(jupiterKeyKind.composition, keys.value);
      return;
    }
    if (event.inputType === 'deleteContentBackward') add(jupiterKeyKind.backspace);
    else if (event.inputType === 'insertLineBreak') add(jupiterKeyKind.enter);
    else if (keys.value) add(jupiterKeyKind.text, keys.value);
    keys.value = '';
  });
  keys.addEventListener('compositionend', () => {
    add(jupiterKeyKind.composition, '');
    if (keys.value) add(jupiterKeyKind.text, keys.value);
    keys.value = '';
  });

  return {
    focus() { keys.focus({ preventScroll: true }); },
    // Calls `wake` as soon as a key is queued.
    whenKey(wake) {
      if (queue.length) wake();
      else wakeProgram = wake;
    },
    nextKind() { return queue.length ? queue[0].kind : 0; },
    nextText() { return queue.length ? queue[0].text : ''; },
    drop() { queue.shift(); },
    // Between two runs of the program keys are dropped.
    stop() {
      listening = false;
      queue = [];
      wakeProgram = null;
    },
    start() { listening = true; },
  };
}
