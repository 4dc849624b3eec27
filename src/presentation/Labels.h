// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts that mark the globe: the System bars beside it and the pole labels.
#include "console/Console.h"

namespace jupiter::presentation {

// Two bars where the limb of a 48 arc-second disk falls, with the System names.
void printSystemLabels(console::Console& console);
// "SOUTH \/ POLE" above the disk and "NORTH /\ POLE" below it.
void printPoleLabels(console::Console& console);

}  // namespace jupiter::presentation
