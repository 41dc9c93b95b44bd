#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws Brevolt's own pictures (splash, title artwork, window icon) with ImageMagick and librsvg.
# The PNG files are committed; run this again only to change them (-strip keeps dates out, so a
# rerun that draws the same pictures writes the same files). Each is stored as at most 256 colours
# in a palette, which no eye tells from the drawing and which decodes several times faster at
# start-up than full colour.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/src/app/art"
mkdir -p "$out"
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
plain=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
palette=(+dither -colors 256 -depth 8)

# Splash: a disc of coloured rings, the name and the release, on black. Drawn for high-density
# screens at twice the size it is shown at, and halved for the others.
convert -size 960x512 xc:black \
  -fill none -stroke '#303030' -strokewidth 3 -draw 'circle 200,256 200,69' \
  -stroke '#c00000' -strokewidth 24 -draw 'circle 200,256 200,93' \
  -stroke '#808000' -strokewidth 24 -draw 'circle 200,256 200,136' \
  -stroke '#800080' -strokewidth 24 -draw 'circle 200,256 200,179' \
  -stroke none -fill '#202020' -draw 'circle 200,256 200,229' \
  -font "$bold" -pointsize 115 -fill white -annotate +400+267 'Brevolt' \
  -font "$plain" -pointsize 35 -fill '#a0a0ff' -annotate +408+333 'release 4' \
  -font "$plain" -pointsize 27 -fill '#909090' -annotate +408+400 'calculators for video that must fit' \
  -alpha off \( +clone -resize 50% "${palette[@]}" -strip -write "$out/splash.png" +delete \) \
  "${palette[@]}" -strip "$out/splash@2x.png"

# Main window and About window titles: the name, and what it is for.
convert -size 320x64 xc:none -font "$bold" -pointsize 48 \
  -fill '#0000c0' -annotate +4+50 'Brevolt' "${palette[@]}" -strip "$out/title.png"
convert -size 348x54 xc:none -font "$plain" -pointsize 22 \
  -fill '#800000' -annotate +2+24 'video bitrate, space, audio' \
  -fill '#006000' -annotate +2+50 'splitting and conversions' "${palette[@]}" -strip \
  "$out/subtitle.png"

# The window icon, from the icon's drawing (brevolt.svg, the scalable icon that is also installed
# for the desktop, whose other sizes the build renders): small enough to decode at start-up at no
# cost worth measuring.
rsvg-convert -w 64 -h 64 "$out/brevolt.svg" | convert - "${palette[@]}" -strip "$out/brevolt-64.png"
