#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each file, when a C++ source or header that git tracks does not open with the
# licence's SPDX line, so that every file states its licence.
set -euo pipefail
cd "$(dirname "$0")/.."

line='// SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
while IFS= read -r -d '' file; do
  if [ "$(head -n 1 -- "$file")" != "$line" ]; then
    echo "$file: the first line is not '$line'" >&2
    missing=1
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')
exit "$missing"
