#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the update panel's tests as an ordinary user, as the panel runs for its users, with
# Chromium's sandbox on: started as root, they run as user nobody, with a home of their own. Where
# nobody cannot reach the build (a clone inside a folder of root's alone), they run as started,
# and their main turns the sandbox off.
set -eu
if [ "$(id -u)" -ne 0 ] || ! runuser -u nobody -- test -x "$1" 2>/dev/null; then
  exec "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown nobody "$home"
runuser -u nobody -- env HOME="$home" XDG_RUNTIME_DIR="$home" "$@"
