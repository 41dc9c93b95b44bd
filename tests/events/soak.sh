#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long run of the random event player: 10 million events by default, split over seeds that
# run side by side, half under the reference separators and half under a decimal comma, in the
# sanitizer build. Usage: bash tests/events/soak.sh [EVENTS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
events=${1:-10000000}
runs=${2:-10}
cmake --preset asan >/dev/null
cmake --build --preset asan --target event_fuzz >/dev/null
player=build/asan/tests/events/event_fuzz
logs=$(mktemp -d)
start=$(date +%s)
for ((run = 1; run <= runs; run++)); do
  comma=()
  ((run % 2 == 0)) && comma=(--comma)
  "$player" --seed "$((1000 + run))" --events "$((events / runs))" "${comma[@]}" \
    >"$logs/$run.log" 2>&1 &
done
failed=0
wait_all() { for job in $(jobs -p); do wait "$job" || failed=$((failed + 1)); done; }
wait_all
cat "$logs"/*.log
echo "$events events in $runs runs, $(($(date +%s) - start)) s, $failed with a finding"
rm -rf "$logs"
exit $((failed > 0))
