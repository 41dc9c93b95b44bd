# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that run brevolt-calc on media files made for them.
# calc: the brevolt-calc of BREVOLT_BENCH_BUILD, or of build/release, built here with its media
# reader. work: the folder given as the benchmark's argument, or a temporary one removed on exit.

bench_calc() {
  if [ -n "${BREVOLT_BENCH_BUILD:-}" ]; then
    calc=$(cd "$BREVOLT_BENCH_BUILD" && pwd)/bin/brevolt-calc
  else
    cmake --preset release >/dev/null
    cmake --build --preset release --target brevolt-calc brevolt-calc-media >/dev/null
    calc=$PWD/build/release/bin/brevolt-calc
  fi
}

bench_work() {
  if [ -n "${1:-}" ]; then
    work=$(cd "$1" && pwd)
  else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
  fi
}
