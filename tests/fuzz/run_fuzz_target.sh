#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one libFuzzer target for a number of seconds on its corpora and shows
# the end of its log when it finds a fault.
# Usage: run_fuzz_target.sh TARGET SECONDS WORK-CORPUS SEED-CORPUS
set -euo pipefail
target=$1 seconds=$2 work=$3 seeds=$4
mkdir -p "$work"
log="$work.log"
echo "fuzzing $(basename "$target") for $seconds s"
if ! "$target" -max_total_time="$seconds" -print_final_stats=0 "$work" "$seeds" 2>"$log"; then
  tail -n 40 "$log"
  exit 1
fi
tail -n 1 "$log"
