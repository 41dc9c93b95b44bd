#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# brevolt-calc fit's two passes, run as printed, against the naive bitrate (target × 8 ÷ seconds −
# audio, no overhead, no margin) encoded with the same passes: each output's size as a share of
# its target. The goal: every output of ours at most its target and at least 95 % of it.
#
# The clip is made here by ffmpeg: 60 s of testsrc2 at 640x360 and 25 frames/s with a 440 Hz sine
# at 48 kHz, nearly lossless (x264 at CRF 4 and PCM audio), so that every case encodes it afresh.
# Cases: Matroska and MP4 with libx264 and AAC, WebM with libvpx-vp9 and Opus, each at 3, 5 and
# 10 MB (decimal), and AVI with libxvid and MP3 at 5, 10 and 20 MB (at 3 MB its 0.04 bits per pixel
# are below MPEG-4 ASP's floor, and the command says it does not fit); and Matroska with libx265
# at 5 MB and with libsvtav1 at 5 and 10 MB. The audio at 128 kbit/s.
#
# Usage: bash bench/fit.sh [FOLDER]
#   FOLDER keeps the clip and the outputs; by default a temporary folder, removed after.
#   BREVOLT_BENCH_BUILD (default build/release, built here) measures another build.
# bash bench/fit.sh --check BREVOLT_CALC: one small case (10 s, Matroska, libx264, 1 MB) as a
#   test: fails unless the output is at most its target and at least 95 % of it.
set -euo pipefail
cd "$(dirname "$0")/.."

. bench/calc_and_folder.sh
check=""
if [ "${1:-}" = --check ]; then
  check=1
  calc=$2
  shift 2
else
  bench_calc
fi
bench_work "${1:-}"
cd "$work"

seconds=60
[ -n "$check" ] && seconds=10
clip=clip-$seconds.mkv
if [ ! -s "$clip" ]; then
  ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=640x360:rate=25" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000" -t "$seconds" \
    -c:v libx264 -preset ultrafast -crf 4 -pix_fmt yuv420p -c:a pcm_s16le -ac 2 "$clip"
fi

audio=128
# One case: the container, the encoder, the target in MB. Prints the shares of the target of
# ours and of the naive bitrate, and ours' bitrate.
encode() {
  local container=$1 encoder=$2 mb=$3 target=$(($3 * 1000000))
  local out=ours-$container-$encoder-$mb.$container
  local lines
  lines=$("$calc" fit --from "$clip" --target "${mb}MB" --container "$container" \
    --audio "$audio" --ffmpeg "$encoder" --output "$out")
  [ -n "$lines" ] || return 1
  sh -c "$lines" >/dev/null 2>&1
  local naive=$((target * 8 / seconds - audio * 1000))
  local naiveOut=naive-$container-$encoder-$mb.$container
  printf '%s\n' "$lines" | sed -e "s/-b:v [0-9]*/-b:v $naive/" -e "s|$out|$naiveOut|" |
    sh >/dev/null 2>&1
  local bps
  bps=$(printf '%s\n' "$lines" | sed -n 's/.*-b:v \([0-9]*\).*/\1/p' | head -1)
  echo "$(stat -c %s "$out") $(stat -c %s "$naiveOut") $target $bps $naive"
}

if [ -n "$check" ]; then
  read -r ours _ target _ _ < <(encode mkv libx264 1)
  awk -v o="$ours" -v t="$target" 'BEGIN {
    printf "Matroska + libx264, 10 s, 1 MB: %d bytes, %.4f of the target\n", o, o / t
    exit !(o <= t && o >= 0.95 * t) }'
  exit
fi

printf '%-22s %6s %10s %10s %10s %10s %s\n' case target ours naive "ours b/s" "naive b/s" goal
missed=0 cases=0
for c in "mkv libx264 3 5 10" "mp4 libx264 3 5 10" "webm libvpx-vp9 3 5 10" \
  "avi libxvid 5 10 20" "mkv libx265 5" "mkv libsvtav1 5 10"; do
  read -r container encoder targets <<<"$c"
  for mb in $targets; do
    read -r ours naive target bps naiveBps < <(encode "$container" "$encoder" "$mb")
    met=$(awk -v o="$ours" -v t="$target" 'BEGIN { print (o <= t && o >= 0.95 * t) ? "met" : "missed" }')
    [ "$met" = met ] || missed=$((missed + 1))
    cases=$((cases + 1))
    awk -v c="$container + $encoder" -v mb="$mb" -v o="$ours" -v n="$naive" -v t="$target" \
      -v b="$bps" -v nb="$naiveBps" -v m="$met" \
      'BEGIN { printf "%-22s %4d MB %10.4f %10.4f %10d %10d %s\n", c, mb, o / t, n / t, b, nb, m }'
  done
done
echo "$missed of $cases cases missed the goal (at most the target, at least 95 % of it)"
