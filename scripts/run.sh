#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds an optimised Brevolt (the program, brevolt-calc
# and what they read at run time, no tests) and starts it in the current directory, where it keeps
# its settings file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Brevolt needs a desktop to start on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi

bash "$root/scripts/install-deps.sh" --run
cd "$root"
cmake --preset release >/dev/null
# The two programs, and what they read at run time: brevolt-calc's media reader, the translations
# and, where Qt WebEngine is installed, the update panel.
cmake --build --preset release --target brevolt brevolt-calc
exec "$root/build/release/bin/brevolt"
