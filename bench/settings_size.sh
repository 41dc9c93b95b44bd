#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to a painted main window (without the splash) with a 2 GB sparse Brevolt2.ini, as a
# ratio to the same start with a valid settings file, both measured in one run on the offscreen
# platform. The start-up check replaces the big file with the defaults (keeping it as
# Brevolt2.ini.bak), so it is made afresh before each run. The goal is a ratio of at most 1.10.
#
# Usage: bash bench/settings_size.sh
#   BREVOLT_BENCH_RUNS (default 30) timed runs of each.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${BREVOLT_BENCH_RUNS:-30}
cmake --preset bench >/dev/null
cmake --build --preset bench --target startup_probe >/dev/null
probe=$PWD/build/bench/bench/startup_probe
ratio=$PWD/bench/ratio.py

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/valid" "$work/sparse"
export XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=offscreen
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
printf '%s\r\n' 0 0 400 1 1 1 100 0 1 128 1 650 0 0 910 0 224 550 650 0 1300 650 650 10 1024 \
  >"$work/valid/Brevolt2.ini"

hyperfine --warmup 3 --runs "$runs" --style basic --export-json "$work/time.json" \
  --prepare 'true' \
  --prepare "rm -f '$work/sparse/Brevolt2.ini.bak' && truncate -s 2G '$work/sparse/Brevolt2.ini'" \
  --command-name valid "cd '$work/valid' && '$probe'" \
  --command-name sparse "cd '$work/sparse' && '$probe'" >&2

read -r valid_ms valid_sd sparse_ms sparse_sd time_ratio time_error < <(
  /usr/bin/python3 "$ratio" "$work/time.json" valid sparse
)
verdict=$(awk -v r="$time_ratio" 'BEGIN { print (r <= 1.10) ? "goal met" : "goal missed" }')
echo "start-up  valid file ${valid_ms} ± ${valid_sd} ms, 2 GB sparse file ${sparse_ms} ±" \
  "${sparse_sd} ms ($runs runs): ratio ${time_ratio} ± ${time_error}, $verdict"
