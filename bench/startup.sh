#!/usr/bin/env bash
# Start-up and peak memory of the program, each as a ratio to a bare Qt Widgets window measured in
# the same run, so that a busy machine slows both alike; and the CPU time of the splash's wait.
#   first window: the program as a user starts it, up to its splash, painted;
#   main window:  the program up to its main window, painted, without the splash's two seconds.
# Every run ends the moment its window is painted. The goal is a ratio of at most 1.10.
#
# Usage: bash bench/startup.sh [PLATFORM...]
#   PLATFORM is offscreen or xcb, which runs on an Xvfb display of its own with openbox as its
#   window manager; by default both, or offscreen alone where Xvfb or openbox is not installed.
#   BREVOLT_BENCH_RUNS (default 60) timed runs and BREVOLT_BENCH_MEMORY_RUNS (default 15) memory
#   runs of each program; BREVOLT_BENCH_SPLASH_RUNS (default 5) runs through the splash.
#   BREVOLT_BENCH_BUILD (default build/release, built here) measures the programs of another build.
set -euo pipefail
cd "$(dirname "$0")/.."

platforms=("$@")
if ((${#platforms[@]} == 0)); then
  platforms=(offscreen)
  command -v Xvfb >/dev/null && command -v openbox >/dev/null && platforms+=(xcb)
fi
runs=${BREVOLT_BENCH_RUNS:-60}
memory_runs=${BREVOLT_BENCH_MEMORY_RUNS:-15}
splash_runs=${BREVOLT_BENCH_SPLASH_RUNS:-5}

if [ -n "${BREVOLT_BENCH_BUILD:-}" ]; then
  bin=$(cd "$BREVOLT_BENCH_BUILD" && pwd)/bench
else
  cmake --preset release >/dev/null
  cmake --build --preset release --target bare_window splash_probe startup_probe >/dev/null
  bin=$PWD/build/release/bench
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

# The median of the numbers on standard input.
median() {
  sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

verdict() {
  awk -v r="$1" 'BEGIN { print (r <= 1.10) ? "goal met" : "goal missed" }'
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
}

# Appends the peak RSS in KB, and the user and system CPU seconds, of one run to FILE.
measure() {
  local file=$1
  shift
  /usr/bin/time -f "%M %U %S" -o "$work/one" "$@" >/dev/null 2>&1
  tail -n 1 "$work/one" >>"$file"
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

  hyperfine -N --warmup 5 --runs "$runs" --style basic --export-json "$work/time.json" \
    --command-name bare "'$bare'" --command-name first "'$first'" \
    --command-name main "'$main'" >&2
  /usr/bin/python3 - "$work/time.json" >"$work/time" <<'EOF'
import json, math, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
bare = results["bare"]
for name in ("first", "main"):
    probe = results[name]
    ratio = probe["mean"] / bare["mean"]
    # The standard error of the ratio of the two means.
    error = ratio * math.sqrt(sum((r["stddev"] / r["mean"]) ** 2 / len(r["times"])
                                  for r in (bare, probe)))
    print(f'{name} {bare["mean"] * 1e3:.1f} {bare["stddev"] * 1e3:.1f} '
          f'{probe["mean"] * 1e3:.1f} {probe["stddev"] * 1e3:.1f} {ratio:.3f} {error:.3f}')
EOF

  # Taken in turns, so that a change in the machine's load falls on all alike.
  : >"$work/bare.m"
  : >"$work/first.m"
  : >"$work/main.m"
  for _ in $(seq "$memory_runs"); do
    measure "$work/bare.m" "$bare"
    measure "$work/first.m" "$first"
    measure "$work/main.m" "$main"
  done
  bare_kb=$(cut -d' ' -f1 "$work/bare.m" | median)

  for name in first main; do
    read -r _ bare_ms bare_sd probe_ms probe_sd time_ratio time_error \
      < <(grep "^$name " "$work/time")
    probe_kb=$(cut -d' ' -f1 "$work/$name.m" | median)
    memory_ratio=$(ratio "$probe_kb" "$bare_kb")
    label=$([ "$name" = first ] && echo "first window (splash)" || echo "main window")
    echo "$platform: $label start-up  bare ${bare_ms} ± ${bare_sd} ms," \
      "program ${probe_ms} ± ${probe_sd} ms ($runs runs): ratio ${time_ratio} ± ${time_error}," \
      "$(verdict "$time_ratio")"
    echo "$platform: $label peak RSS  bare ${bare_kb} KB, program ${probe_kb} KB (median of" \
      "$memory_runs): ratio ${memory_ratio}, $(verdict "$memory_ratio")"
  done

  # The splash's CPU time: a run through its two seconds, less a run straight to the main window.
  : >"$work/wait.m"
  : >"$work/straight.m"
  for _ in $(seq "$splash_runs"); do
    measure "$work/wait.m" "$first" --wait
    measure "$work/straight.m" "$main"
  done
  cpu_ms() { awk '{ printf "%.0f\n", ($2 + $3) * 1000 }' "$1" | median; }
  wait_ms=$(cpu_ms "$work/wait.m")
  straight_ms=$(cpu_ms "$work/straight.m")
  user_ms=$(awk '{ printf "%.0f\n", $2 * 1000 }' "$work/wait.m" | median)
  system_ms=$(awk '{ printf "%.0f\n", $3 * 1000 }' "$work/wait.m" | median)
  echo "$platform: splash  $((wait_ms - straight_ms)) ms of CPU for its two seconds (a run" \
    "through it ${wait_ms} ms: user ${user_ms}, system ${system_ms}; straight to the main" \
    "window ${straight_ms} ms; medians of $splash_runs)"
done
