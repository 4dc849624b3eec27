// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program. Every run is a new instance of the module on the same
// page: "Start again" calls this again with the page (web/page/program.js).
function jupiterRun(page) {
  // A failure to start is shown on the page, so the rejection is not reported again.
  createJupiter({ jupiterPage: page, jupiterNewRun: jupiterRun }).catch(() => {});
}
jupiterRun(null);
