#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# brevolt-calc probe --keyframes --json on a large AVI against ffprobe -show_packets on the same
# file, timed by hyperfine in one run: the ratio of their mean times, whose goal is at most 0.5.
# The probe reads the AVI's index; ffprobe reads every packet of the file. brevolt-calc is run as
# people run it: it becomes its media reader, brevolt-calc-media, which reads the file.
#
# BIG.avi is made here by ffmpeg, in some ten seconds: 40 s of noise at 320x240 in MPEG-4 at some
# 9 Mbit/s (a keyframe every 10 s) with 128 kbps MP3, copied end to end 45 times: 2.0 GB, 30
# minutes, 45,000 frames. Both programs read it from the page cache, warmed first.
#
# Usage: bash bench/probe.sh [FOLDER]
#   FOLDER keeps BIG.avi for the next run; by default it is made in a temporary folder, removed
#   after. BREVOLT_BENCH_BUILD (default build/release, built here) measures another build.
set -euo pipefail
cd "$(dirname "$0")/.."

. bench/calc_and_folder.sh
bench_calc
bench_work "${1:-}"
big=$work/BIG.avi
if [ ! -s "$big" ]; then
  seconds=40 width=320 height=240
  head -c $((width * height * 3 * 25 * seconds / 2)) /dev/urandom |
    ffmpeg -nostdin -v error -y -f rawvideo -pix_fmt yuv420p -s ${width}x${height} -r 25 -i - \
      -f lavfi -i anoisesrc=sample_rate=44100:amplitude=0.3 -t $seconds \
      -c:v mpeg4 -vtag XVID -q:v 20 -g 250 -sc_threshold 1000000000 \
      -c:a libmp3lame -b:a 128k -ac 2 "$work/clip.avi"
  ffmpeg -nostdin -v error -y -stream_loop 44 -i "$work/clip.avi" -c copy "$big"
  rm "$work/clip.avi"
fi
echo "BIG.avi: $(stat -c %s "$big") bytes; $("$calc" probe "$big" | grep "^Frames")"

hyperfine --shell=none --warmup 3 --runs 20 --export-json "$work/times.json" \
  "$calc probe --keyframes --json $big" "ffprobe -v error -show_packets $big"
/usr/bin/python3 - "$work/times.json" <<'PY'
import json, sys
probe, ffprobe = (r["mean"] for r in json.load(open(sys.argv[1]))["results"])
ratio = probe / ffprobe
print(f"probe {probe * 1000:.1f} ms, ffprobe -show_packets {ffprobe * 1000:.1f} ms: ratio "
      f"{ratio:.3f}, goal {'met' if ratio <= 0.5 else 'missed'}")
PY
