#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, testing and running Brevolt needs.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev fonts-dejavu-core
  # the translations: lupdate and lrelease with their CMake package, and Qt's own texts at run time
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # embedded browser of the update panel (loaded on demand)
  qt6-webengine-dev
  # brevolt-calc probe reads media files with FFmpeg's libraries
  libavformat-dev libavcodec-dev libavutil-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev hyperfine valgrind
  locales strace
  # the probe's test files and benchmark file are made by ffmpeg, and ffprobe checks its answers
  ffmpeg
  # desktop icons rendered at build time, the Debian package and its checks
  librsvg2-bin dpkg-dev file desktop-file-utils appstream man-db
  # end-to-end tests: a real X display, window manager, input and accessibility
  xvfb xdotool openbox wmctrl x11-utils imagemagick xclip
  dbus-x11 at-spi2-core python3-pyatspi
  # end-to-end test under Wayland: a headless compositor and Qt's Wayland platform
  weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The decimal-comma tests need a locale that uses one, and each translation is tried under its
# own language's locale.
wanted=(de_DE fr_FR es_ES)
generate=()
for l in "${wanted[@]}"; do
  locale -a 2>/dev/null | grep -qi "^$l\.utf8$" || generate+=("$l")
done
if ((${#generate[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  for l in "${generate[@]}"; do
    $sudo sed -i "s/^# *$l.UTF-8 UTF-8/$l.UTF-8 UTF-8/" /etc/locale.gen
  done
  $sudo locale-gen >/dev/null
fi
