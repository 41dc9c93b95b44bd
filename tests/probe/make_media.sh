#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the media files the probe's tests read, a few seconds each, with Debian's ffmpeg, and the
# files it must refuse. Usage: make_media.sh FOLDER
set -euo pipefail
out=$1
rm -rf "$out"
mkdir -p "$out"
cd "$out"

encode() { ffmpeg -nostdin -v error -y "$@"; }
picture() { echo "testsrc2=size=320x240:rate=$1"; }
noise() { echo "anoisesrc=sample_rate=$1:amplitude=0.3:seed=$2"; }

# Xvid-like MPEG-4 with MP3 at PAL's 25 fps, keyframes only where forced, at irregular times.
encode -f lavfi -i "$(picture 25)" -f lavfi -i "$(noise 44100 1)" -t 8 \
  -c:v mpeg4 -vtag XVID -q:v 4 -g 1000 -force_key_frames 0,1.3,2.1,4.7,6.2 \
  -c:a libmp3lame -b:a 128k -ac 2 xvid.avi

# H.264 at NTSC film's 23.976 fps, two audio tracks, subtitles and an attached file.
printf '1\n00:00:00,500 --> 00:00:02,000\nFirst\n\n2\n00:00:03,000 --> 00:00:04,500\nSecond\n' \
  > subtitles.srt
printf 'Notes that travel with the film.\n' > notes.txt
encode -f lavfi -i "$(picture 24000/1001)" -f lavfi -i "$(noise 48000 2)" \
  -f lavfi -i "$(noise 48000 3)" -i subtitles.srt -map 0 -map 1 -map 2 -map 3 -t 6 \
  -c:v libx264 -preset ultrafast -g 48 -c:a:0 aac -b:a:0 96k -ac:a:0 2 \
  -c:a:1 ac3 -b:a:1 192k -ac:a:1 2 -c:s srt \
  -attach notes.txt -metadata:s:t mimetype=text/plain tracks.mkv

# H.264 with B-frames at NTSC's 29.97 fps, AAC beside it.
encode -f lavfi -i "$(picture 30000/1001)" -f lavfi -i "$(noise 48000 4)" -t 5 \
  -c:v libx264 -preset ultrafast -bf 2 -x264-params b-adapt=0 -g 30 \
  -c:a aac -b:a 128k bframes.mp4

# Audio alone.
encode -f lavfi -i "$(noise 44100 5)" -t 4 -c:a libmp3lame -b:a 160k -ac 2 audio.mp3

# 30 fps, the rate of no video system.
encode -f lavfi -i "$(picture 30)" -t 2 -c:v libx264 -preset ultrafast webcam.mkv

# Two attachments of 200 MiB: FFmpeg would hold three copies of each, past the probe's 1 GiB. Their
# zeros are given back to the disk where it can.
truncate -s 200M zeros.bin
encode -f lavfi -i "$(picture 25)" -t 1 -c:v libx264 -preset ultrafast \
  -attach zeros.bin -metadata:s:t:0 mimetype=application/octet-stream \
  -attach zeros.bin -metadata:s:t:1 mimetype=application/octet-stream attachments.mkv
fallocate --dig-holes attachments.mkv 2>/dev/null || true
rm zeros.bin

# Files that name other files or addresses, each beside what it names.
cp bframes.mp4 holiday.mp4
printf 'ffconcat version 1.0\nfile holiday.mp4\n' > concat.mkv
printf '#EXTM3U\n#EXT-X-TARGETDURATION:5\n#EXTINF:5,\nholiday.mp4\n#EXT-X-ENDLIST\n' > playlist.mkv
sdp() { printf 'v=0\r\no=- 0 0 IN IP4 %s\r\ns=x\r\nc=IN IP4 %s\r\nt=0 0\r\nm=video 45678 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n' "$1" "$1"; }
sdp 127.0.0.1 > rtp.mkv
sdp 239.1.2.3 > multicast.mkv

# What the probe refuses, or reads only in part.
printf 'Not a film, only words.\n' > words.avi
: > empty.avi
head -c "$(($(stat -c %s tracks.mkv) / 2))" tracks.mkv > cut.mkv
head -c "$(($(stat -c %s xvid.avi) / 2))" xvid.avi > cut.avi
# Matroska cut just after its header, in its first cluster.
cluster=$(LC_ALL=C grep -obUaP '\x1f\x43\xb6\x75' tracks.mkv | head -n 1 | cut -d: -f1)
head -c $((cluster + 20)) tracks.mkv > header.mkv
# MP4 keeps its index at the end: a cut file has none left.
head -c "$(($(stat -c %s bframes.mp4) / 2))" bframes.mp4 > cut.mp4
encode -f lavfi -i "$(picture 25)" -frames:v 0 -c:v mpeg4 noframes.avi
mkdir folder.avi
mkfifo pipe.avi
cp xvid.avi unreadable.avi
chmod 000 unreadable.avi
# Four gigabytes of nothing, which take no room on the disk.
truncate -s 4G zeros.avi
rm subtitles.srt notes.txt
