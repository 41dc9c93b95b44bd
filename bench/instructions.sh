#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions the program spends to start, counted by valgrind's callgrind, which gives the same
# count on a busy machine as on an idle one: the main window up to its first paint (offscreen)
# as a ratio to a bare Qt Widgets window, and one brevolt-calc command. Run it under the
# language to measure (LANGUAGE=de LANG=de_DE.UTF-8 bash bench/instructions.sh).
#
# Usage: bash bench/instructions.sh; BREVOLT_BENCH_BUILD (default build/bench, built here)
# measures the programs of another build.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${BREVOLT_BENCH_BUILD:-}" ]; then
  build=$(cd "$BREVOLT_BENCH_BUILD" && pwd)
else
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target bare_window startup_probe brevolt-calc >/dev/null
  build=$PWD/build/bench
fi
calc=$build/bin/brevolt-calc
[ -x "$calc" ] || calc=$build/src/cli/brevolt-calc  # builds from before bin/
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {
  (cd "$work" && QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind \
    --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null) | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
bare=$(count "$build/bench/bare_window")
main=$(count "$build/bench/startup_probe")
command=$(count "$calc" video --length 100)
/usr/bin/python3 - "$bare" "$main" "$command" <<'PY'
import sys
bare, main, command = map(int, sys.argv[1:])
print(f"main window: {main:,} instructions, bare window {bare:,}: ratio {main / bare:.3f}")
print(f"brevolt-calc video --length 100: {command:,} instructions")
PY
