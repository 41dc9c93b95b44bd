# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads hyperfine's JSON export and prints, for the commands named BASE and OTHER, their means
and standard deviations in milliseconds, the ratio OTHER / BASE of the means and its standard
error, separated by blanks.

Usage: ratio.py JSON BASE OTHER
"""
import json
import math
import sys

results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
base, other = results[sys.argv[2]], results[sys.argv[3]]
ratio = other["mean"] / base["mean"]
# The standard error of the ratio of the two means.
error = ratio * math.sqrt(sum((r["stddev"] / r["mean"]) ** 2 / len(r["times"])
                              for r in (base, other)))
print(f'{base["mean"] * 1e3:.1f} {base["stddev"] * 1e3:.1f} '
      f'{other["mean"] * 1e3:.1f} {other["stddev"] * 1e3:.1f} {ratio:.3f} {error:.3f}')
