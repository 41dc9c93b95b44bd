#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and packing need, builds an optimised Brevolt for /usr and packs it as
# three Debian packages (brevolt-calc, brevolt, brevolt-update-panel), whose dependencies
# dpkg-shlibdeps reads from the shared libraries each package's programs link. Prints their paths;
# install the desktop program with: sudo apt install ./build/package/brevolt*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

bash "$root/scripts/install-deps.sh" --package
cd "$root"
# Packages of an earlier build or release would be taken for this one's.
rm -f "$root"/build/package/*.deb
cmake --workflow --preset package >/dev/null
ls "$root"/build/package/*.deb
