#!/usr/bin/env bash
# Start-up to a painted main window (without the splash) and peak memory, each as a ratio to a
# bare Qt Widgets window measured in the same run, so that a busy machine slows both alike.
# The goal is a ratio of at most 1.10 for each.
#
# Usage: bash bench/startup.sh [PLATFORM...]
#   PLATFORM is offscreen or xcb, which runs on an Xvfb display of its own; by default both, or
#   offscreen alone where Xvfb is not installed.
#   BREVOLT_BENCH_RUNS (default 60) timed runs and BREVOLT_BENCH_MEMORY_RUNS (default 15) memory
#   runs of each program.
set -euo pipefail
cd "$(dirname "$0")/.."

platforms=("$@")
if ((${#platforms[@]} == 0)); then
  platforms=(offscreen)
  command -v Xvfb >/dev/null && platforms+=(xcb)
fi
runs=${BREVOLT_BENCH_RUNS:-60}
memory_runs=${BREVOLT_BENCH_MEMORY_RUNS:-15}

cmake --preset release >/dev/null
cmake --build --preset release --target bare_window startup_probe >/dev/null
bin=$PWD/build/release/bench
bare=$bin/bare_window
probe=$bin/startup_probe
ratio=$PWD/bench/ratio.py

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/run"
# The probe reads and writes its settings file in the directory it starts in.
cd "$work/run"
export XDG_RUNTIME_DIR=$work/runtime
# Neither program may reach a desktop session of the caller's, nor start one.
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Starts Xvfb on the first free display number from 90 and exports DISPLAY.
start_xvfb() {
  local number
  for number in $(seq 90 120); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
      >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      [ -s "$work/display" ] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if [ "$(cat "$work/display")" = "$number" ]; then
      export DISPLAY=":$number"
      return
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "no free X display number in 90..120" >&2
  exit 1
}

# The median of the numbers on standard input.
median() {
  sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

verdict() {
  awk -v r="$1" 'BEGIN { print (r <= 1.10) ? "goal met" : "goal missed" }'
}

for platform in "${platforms[@]}"; do
  case $platform in
    offscreen) unset DISPLAY ;;
    xcb) [ -n "$xvfb_pid" ] || start_xvfb ;;
    *)
      echo "unknown platform $platform (offscreen or xcb)" >&2
      exit 2
      ;;
  esac
  export QT_QPA_PLATFORM=$platform

  hyperfine -N --warmup 5 --runs "$runs" --style basic --export-json "$work/time.json" \
    --command-name bare "'$bare'" --command-name program "'$probe'" >&2

  # Taken in turns, so that a change in the machine's load falls on both alike.
  : >"$work/bare.rss"
  : >"$work/probe.rss"
  for _ in $(seq "$memory_runs"); do
    /usr/bin/time -f %M -o "$work/one.rss" "$bare" >/dev/null 2>&1
    tail -n 1 "$work/one.rss" >>"$work/bare.rss"
    /usr/bin/time -f %M -o "$work/one.rss" "$probe" >/dev/null 2>&1
    tail -n 1 "$work/one.rss" >>"$work/probe.rss"
  done
  bare_kb=$(median <"$work/bare.rss")
  probe_kb=$(median <"$work/probe.rss")

  read -r bare_ms bare_sd probe_ms probe_sd time_ratio time_error < <(
    /usr/bin/python3 "$ratio" "$work/time.json" bare program
  )
  memory_ratio=$(awk -v a="$probe_kb" -v b="$bare_kb" 'BEGIN { printf "%.3f", a / b }')

  echo "$platform: start-up  bare ${bare_ms} ± ${bare_sd} ms," \
    "program ${probe_ms} ± ${probe_sd} ms ($runs runs):" \
    "ratio ${time_ratio} ± ${time_error}, $(verdict "$time_ratio")"
  echo "$platform: peak RSS  bare ${bare_kb} KB, program ${probe_kb} KB (median of" \
    "$memory_runs): ratio ${memory_ratio}, $(verdict "$memory_ratio")"
done
