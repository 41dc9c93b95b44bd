#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting and that every C++ file states its licence,
# builds the debug build and the Debian packages (optimised, warnings as errors in both), runs each
# fuzz target for a bounded time, then every test (core, ui, end-to-end and install), and the core
# and ui tests once more under the address and undefined-behaviour sanitizers. No build runs
# inside a test: each is a step here, and the tests check what it built.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

sources=$(git ls-files '*.cpp' '*.h')
# shellcheck disable=SC2086
clang-format --dry-run --Werror $sources
bash scripts/spdx.sh

cmake --preset dev >/dev/null
cmake --build --preset dev

# The optimiser warns of what a debug build does not see: the packages' optimised build of the
# programs must build without a warning too (the option stays in that tree's cache, which the
# package workflow configures again). The install tests check the packages it leaves.
cmake --preset package -DBREVOLT_WERROR=ON >/dev/null
bash scripts/package.sh

# From the option alone, which must give an instrumented fuzz build (the preset adds only Ninja and
# the compiler); an uninstrumented target stops at once with "no interesting inputs".
CXX=clang++ cmake -S . -B build/fuzz-option -G Ninja -DBREVOLT_FUZZ=ON >/dev/null
cmake --build build/fuzz-option
seconds=${BREVOLT_FUZZ_SECONDS:-20}
for target in "$PWD"/build/fuzz-option/tests/fuzz/*_fuzz; do
  work=$(mktemp -d)
  echo "fuzzing $(basename "$target") for ${seconds}s"
  mkdir "$work/corpus"
  if ! (cd "$work" && "$target" -max_total_time="$seconds" corpus >log 2>&1); then
    tail -n 40 "$work/log"
    exit 1
  fi
  tail -n 1 "$work/log"
  rm -rf "$work"
done

# Each end-to-end test has a desktop of its own, so the tests run side by side.
jobs=$(nproc)
ctest --preset dev -j "$jobs"

# Reports from third-party libraries are suppressed by library: see tests/lsan-third-party.supp.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -L 'core|ui' -j "$jobs"
