// SPDX-License-Identifier: GPL-3.0-or-later
// The program's working directory (JUPITER.cfg), kept byte for byte in the
// browser's local storage, one latin-1 string a file, so that the settings
// survive a reload. The page holds its own copy too: where storage is
// blocked or full, the files last for the visit (and each "Start again"),
// and `unavailable` is called once to say so.

const jupiterStoragePrefix = 'jupiter:file:';

function jupiterLatin1(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  return text;
}

function jupiterFiles(unavailable) {
  let files = {};  // name: contents
  let said = false;
  function cannotKeep() {
    if (!said) unavailable();
    said = true;
  }

  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith(jupiterStoragePrefix)) files[key.substring(jupiterStoragePrefix.length)] = localStorage.getItem(key);
    }
  } catch (e) {
    cannotKeep();  // blocked: reading it throws
  }

  function store() {
    try {
      for (const name in files) {
        if (localStorage.getItem(jupiterStoragePrefix + name) !== files[name]) localStorage.setItem(jupiterStoragePrefix + name, files[name]);
      }
      for (let i = localStorage.length - 1; i >= 0; --i) {
        const key = localStorage.key(i);
        if (key.startsWith(jupiterStoragePrefix) && !(key.substring(jupiterStoragePrefix.length) in files)) localStorage.removeItem(key);
      }
    } catch (e) {
      cannotKeep();  // blocked, or full
    }
  }

  return {
    // Into the program's file system (Emscripten's FS) as it starts.
    restore(fs) {
      for (const name in files) {
        const text = files[name], bytes = new Uint8Array(text.length);
        for (let j = 0; j < text.length; ++j) bytes[j] = text.charCodeAt(j);
        fs.writeFile(name, bytes);
      }
    },
    // The files of the working directory as they are now.
    keep(fs) {
      const now = {};
      for (const name of fs.readdir('.')) {
        if (fs.isFile(fs.stat(name).mode)) now[name] = jupiterLatin1(fs.readFile(name));
      }
      files = now;
      store();
    },
  };
}
