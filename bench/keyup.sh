#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cost of a key in the video bitrate window's movie length as a ratio to the same key in a
# bare QLineEdit, both measured in one run on the offscreen platform. The goal is at most 2. The
# same key while a screen reader listens, when the results' workings are written too, is shown
# beside it.
# The repetitions of the two are interleaved at random, so that a busy machine slows both alike,
# and the medians are compared.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench --target keyup_bench >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
build/bench/bench/keyup_bench --benchmark_repetitions=15 --benchmark_min_time=0.1 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json
/usr/bin/python3 - "$out" <<'PY'
import json, sys
runs = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
ratio = runs["MovieLengthKeys"] / runs["BareLineEdit"]
print(f"key in MovieLength {runs['MovieLengthKeys']:.1f} us, bare QLineEdit "
      f"{runs['BareLineEdit']:.1f} us: ratio {ratio:.2f}, goal {'met' if ratio <= 2 else 'missed'}")
print(f"with a screen reader listening {runs['MovieLengthKeysWithScreenReader']:.1f} us: ratio "
      f"{runs['MovieLengthKeysWithScreenReader'] / runs['BareLineEdit']:.2f}")
PY
