#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Brevolt needs, by what they are needed for:
#   install-deps.sh            everything: building, running, packaging and testing
#   install-deps.sh --run      building and running the program (scripts/run.sh)
#   install-deps.sh --package  building the Debian packages (scripts/package.sh)
# Safe to run again: packages already present are skipped.
set -euo pipefail

build=(
  # the compiler and the build
  cmake ninja-build g++ pkg-config
  # Qt Widgets, the headers of OpenGL that Qt's CMake package looks for
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the translations: lupdate and lrelease with their CMake package
  qt6-l10n-tools qt6-tools-dev
  # the update panel's browser module (without it, the build leaves the module out)
  qt6-webengine-dev
  # brevolt-calc's media reader reads media files with FFmpeg's libraries
  libavformat-dev libavcodec-dev libavutil-dev
  # the desktop icons rendered from the drawing, the changelog written from the release notes
  librsvg2-bin python3
)
run=(
  # Qt's platform plugins for X11 and Wayland, a font, and Qt's own texts in the user's language
  qt6-qpa-plugins qt6-wayland fonts-dejavu-core qt6-translations-l10n
)
package=(
  # dpkg-shlibdeps and file, which CPack reads each package's dependencies with
  dpkg-dev file
)
test=(
  # the format check, and clang for the fuzz targets
  clang libclang-rt-14-dev clang-format
  # unit tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev hyperfine valgrind
  locales strace
  # the probe's test files and benchmark file are made by ffmpeg, and ffprobe checks its answers
  ffmpeg
  # the checks of the installed files and of the Debian packages
  desktop-file-utils appstream man-db lintian
  # end-to-end tests: a real X display, window manager, input and accessibility
  xvfb xdotool openbox wmctrl x11-utils imagemagick xclip
  dbus-x11 at-spi2-core python3-pyatspi
  # end-to-end test under Wayland: a headless compositor
  weston
)

case "${1:-}" in
  "") packages=("${build[@]}" "${run[@]}" "${package[@]}" "${test[@]}") ;;
  --run) packages=("${build[@]}" "${run[@]}") ;;
  --package) packages=("${build[@]}" "${package[@]}") ;;
  *)
    echo "usage: $0 [--run | --package]" >&2
    exit 2
    ;;
esac

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The decimal-comma tests need a locale that uses one, and each translation is tried under its
# own language's locale.
[ -z "${1:-}" ] || exit 0
wanted=(de_DE fr_FR es_ES)
generate=()
for l in "${wanted[@]}"; do
  locale -a 2>/dev/null | grep -qi "^$l\.utf8$" || generate+=("$l")
done
if ((${#generate[@]})); then
  for l in "${generate[@]}"; do
    $sudo sed -i "s/^# *$l.UTF-8 UTF-8/$l.UTF-8 UTF-8/" /etc/locale.gen
  done
  $sudo locale-gen >/dev/null
fi
