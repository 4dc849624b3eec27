// SPDX-License-Identifier: GPL-3.0-or-later
// The lines under the picture: the time zone answer for this browser, the
// hint to tap on a phone, settings that cannot be kept, and a failure.

// The answer at "Enter Time Zone" for a zone `minutesEast` minutes east of
// Greenwich: the program counts the hours added to local time to give UT,
// so zones east are negative (Berlin -1 in winter, -2 in summer).
function jupiterZoneAnswer(minutesEast) {
  const hours = -minutesEast / 60;
  return String(hours === 0 ? 0 : Number(hours.toFixed(2)));
}

// "UTC+05:30" for 330 minutes east of Greenwich.
function jupiterUtcOffset(minutesEast) {
  const size = Math.abs(minutesEast);
  const two = (n) => String(n).padStart(2, '0');
  return 'UTC' + (minutesEast < 0 ? '-' : '+') + two(Math.floor(size / 60)) + ':' + two(size % 60);
}

// The minutes the program loses of a zone `minutesEast` minutes east of
// Greenwich: it keeps the whole hours of local time plus the zone, so the
// part of an hour in a zone such as India's (UTC+05:30) is dropped, and a
// time typed that much later gives the right Universal Time.
function jupiterMinutesDropped(minutesEast) {
  return ((-minutesEast % 60) + 60) % 60;
}

function jupiterNotes(document) {
  const line = (id) => document.getElementById(id);

  return {
    // The browser's zone today, daylight saving time included.
    zone(now) {
      const minutesEast = -now.getTimezoneOffset();
      const dropped = jupiterMinutesDropped(minutesEast);
      const note = line('zone-note');
      note.textContent = "Your browser's time zone is " + jupiterUtcOffset(minutesEast) + ': answer ' +
        jupiterZoneAnswer(minutesEast) + " at 'Enter Time Zone'" +
        (dropped ? ', and type times ' + dropped + ' minutes later than your clock (the program drops them).' : '.');
      note.hidden = false;
    },
    // Said on a touch screen until the first tap.
    tapHint(shown) { line('tap-note').hidden = !shown; },
    storageUnavailable() { line('storage-note').hidden = false; },
    // The program cannot run: only this line is left.
    failure(what) {
      const note = line('failure');
      note.textContent = what + ' Reloading the page may help.';
      note.hidden = false;
      line('picture').hidden = true;
      document.querySelector('nav').hidden = true;
    },
  };
}
