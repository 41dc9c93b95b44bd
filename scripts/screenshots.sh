#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renews the README's pictures: runs the end-to-end test of the main window, which opens every
# calculator whose button is enabled and saves a picture of each window it opens (named after the
# window's title), copies the main window's and the calculators' into docs/screenshots/ and
# rewrites the README's list of them. A calculator that joins the main window therefore joins the
# README at the next run of this script, with nothing else to edit.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null
shots=build/dev/tests/e2e/screenshots/100
rm -f "$shots"/*.png
ctest --preset dev -R '^e2e\.shell$' >/dev/null

rm -rf docs/screenshots
mkdir -p docs/screenshots
pictures=(main-window.png)
# The calculators' windows, in the order the test opens them: the order of the main window.
while read -r picture; do
  pictures+=("$(basename "$picture")")
done < <(ls -tr "$shots"/brevolt-*.png)
for picture in "${pictures[@]}"; do
  cp "$shots/$picture" docs/screenshots/
done

python3 - "${pictures[@]}" <<'PY'
import re, sys
lines = [f"![{name.removesuffix('.png').removeprefix('brevolt-').replace('-', ' ')}]"
         f"(docs/screenshots/{name})" for name in sys.argv[1:]]
with open("README.md") as file:
    readme = file.read()
start, end = "<!-- screenshots: scripts/screenshots.sh -->\n", "<!-- end of screenshots -->"
block = re.compile(re.escape(start) + ".*?" + re.escape(end), re.S)
if not block.search(readme):
    sys.exit("README.md has no screenshots block")
readme = block.sub(lambda _: start + "\n".join(lines) + "\n" + end, readme)
with open("README.md", "w") as file:
    file.write(readme)
PY
printf 'docs/screenshots/%s\n' "${pictures[@]}"
