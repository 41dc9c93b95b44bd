#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds an optimised Brevolt for /usr and packs it as a Debian package,
# whose dependencies dpkg-shlibdeps reads from the shared libraries the program links. Prints the
# package's path; install it with: sudo apt install ./build/package/brevolt_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

bash "$root/scripts/install-deps.sh"
cd "$root"
cmake --workflow --preset package >/dev/null
ls "$root"/build/package/brevolt_*.deb
