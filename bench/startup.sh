#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and peak memory of the program, each as a ratio to a bare Qt Widgets window measured in
# the same rounds, so that a busy machine slows all alike; and the CPU time of the splash's wait.
#   first window: the program as a user starts it, up to its splash, painted;
#   main window:  the program up to its main window, painted, without the splash's two seconds.
# Every run ends the moment its window is painted. The goal is a ratio of at most 1.10.
#
# Usage: bash bench/startup.sh [PLATFORM...]
#   PLATFORM is offscreen or xcb, which runs on an Xvfb display of its own with openbox as its
#   window manager; by default both, or offscreen alone where Xvfb or openbox is not installed.
#   BREVOLT_BENCH_ROUNDS (default 40) rounds of the three programs, and BREVOLT_BENCH_SPLASH_ROUNDS
#   (default 5) rounds through the splash; BREVOLT_BENCH_BUILD (default build/bench, built here)
#   measures the programs of another build.
set -euo pipefail
cd "$(dirname "$0")/.."

platforms=("$@")
if ((${#platforms[@]} == 0)); then
  platforms=(offscreen)
  command -v Xvfb >/dev/null && command -v openbox >/dev/null && platforms+=(xcb)
fi
rounds=${BREVOLT_BENCH_ROUNDS:-40}
splash_rounds=${BREVOLT_BENCH_SPLASH_ROUNDS:-5}
alternate=$PWD/bench/rounds.py

if [ -n "${BREVOLT_BENCH_BUILD:-}" ]; then
  bin=$(cd "$BREVOLT_BENCH_BUILD" && pwd)/bench
else
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target bare_window splash_probe startup_probe >/dev/null
  bin=$PWD/build/bench/bench
fi
bare=$bin/bare_window
first=$bin/splash_probe
main=$bin/startup_probe

work=$(mktemp -d)
pids=()
desktop=""
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/run"
# The program reads and writes its settings file in the directory it starts in.
cd "$work/run"
export XDG_RUNTIME_DIR=$work/runtime
# No program may reach a desktop session of the caller's, nor start one.
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Starts Xvfb on the first free display number from 90, and openbox on it; sets desktop.
start_desktop() {
  local number xvfb
  for number in $(seq 90 120); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
      >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
      [ -s "$work/display" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    if [ "$(cat "$work/display")" = "$number" ]; then
      pids+=("$xvfb")
      desktop=":$number"
      DISPLAY=$desktop openbox --sm-disable >/dev/null 2>&1 &
      pids+=("$!")
      for _ in $(seq 100); do
        DISPLAY=$desktop wmctrl -m >/dev/null 2>&1 && return
        sleep 0.1
      done
      echo "openbox did not start on $desktop" >&2
      exit 1
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  echo "no free X display number in 90..120" >&2
  exit 1
}

verdict() {
  awk -v r="$1" 'BEGIN { print (r <= 1.10) ? "goal met" : "goal missed" }'
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
}

for platform in "${platforms[@]}"; do
  case $platform in
    offscreen) unset DISPLAY ;;
    xcb)
      [ -n "$desktop" ] || start_desktop
      export DISPLAY=$desktop
      ;;
    *)
      echo "unknown platform $platform (offscreen or xcb)" >&2
      exit 2
      ;;
  esac
  export QT_QPA_PLATFORM=$platform

  /usr/bin/python3 "$alternate" "$rounds" bare="$bare" first="$first" main="$main" \
    >"$work/rounds"
  read -r _ bare_ms bare_q1 bare_q3 _ _ bare_kb < <(grep "^bare " "$work/rounds")
  for name in first main; do
    read -r _ probe_ms probe_q1 probe_q3 _ _ probe_kb < <(grep "^$name " "$work/rounds")
    label=$([ "$name" = first ] && echo "first window (splash)" || echo "main window")
    time_ratio=$(ratio "$probe_ms" "$bare_ms")
    memory_ratio=$(ratio "$probe_kb" "$bare_kb")
    echo "$platform: $label start-up  bare ${bare_ms} ms (${bare_q1}-${bare_q3})," \
      "program ${probe_ms} ms (${probe_q1}-${probe_q3}), medians and quartiles of $rounds" \
      "rounds: ratio ${time_ratio}, $(verdict "$time_ratio")"
    echo "$platform: $label peak RSS  bare ${bare_kb} KB, program ${probe_kb} KB:" \
      "ratio ${memory_ratio}, $(verdict "$memory_ratio")"
  done

  # The splash's CPU time: a run through its two seconds, less a run straight to the main window.
  /usr/bin/python3 "$alternate" "$splash_rounds" wait="$first,--wait" straight="$main" \
    >"$work/splash"
  read -r _ wait_ms _ _ wait_user wait_system _ < <(grep "^wait " "$work/splash")
  read -r _ _ _ _ straight_user straight_system _ < <(grep "^straight " "$work/splash")
  echo "$platform: splash  $((wait_user + wait_system - straight_user - straight_system)) ms" \
    "of CPU for its two seconds (a run through it: ${wait_ms} ms, CPU user ${wait_user} ms," \
    "system ${wait_system} ms; straight to the main window: CPU" \
    "$((straight_user + straight_system)) ms; medians of $splash_rounds rounds)"
done
