// SPDX-License-Identifier: GPL-3.0-or-later
// The text the program writes, row by row as it appears, in a live region
// that screen readers read out (the canvas alone says nothing to them).

// Rows kept in the region: more than the longest screen, so that a reader
// can still go back over the last screen's text.
const jupiterSpokenRowsKept = 60;

function jupiterSpokenText(region) {
  return {
    // `text` is one row a line; blank rows are not read out.
    add(text) {
      for (const row of text.split('\n')) {
        if (!row.trim()) continue;
        const paragraph = region.ownerDocument.createElement('p');
        paragraph.textContent = row;
        region.append(paragraph);
      }
      while (region.childElementCount > jupiterSpokenRowsKept) region.firstElementChild.remove();
    },
  };
}
