# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs programs in alternating rounds, so that a change in the machine's load falls on all alike,
and prints for each its median wall time, CPU time and peak memory.

Usage: rounds.py ROUNDS NAME=PROGRAM[,ARGUMENT...] ...
Prints one line per program: NAME WALL_MS Q1_MS Q3_MS USER_MS SYSTEM_MS PEAK_RSS_KB (medians,
and the quartiles of the wall time). Two rounds more than asked for warm the caches first.
"""

import os
import statistics
import sys
import time

WARMUP = 2


def run(argv):
    """Wall milliseconds, user and system CPU milliseconds and peak RSS in KB of one run."""
    null = os.open(os.devnull, os.O_RDWR)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, null, 1),
                                           (os.POSIX_SPAWN_DUP2, null, 2)])
        _, status, usage = os.wait4(pid, 0)
        wall = (time.perf_counter() - start) * 1e3
    finally:
        os.close(null)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed ({os.waitstatus_to_exitcode(status)})")
    return wall, usage.ru_utime * 1e3, usage.ru_stime * 1e3, usage.ru_maxrss


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    rounds = int(sys.argv[1])
    programs = [(name, argv.split(",")) for name, argv in
                (arg.split("=", 1) for arg in sys.argv[2:])]
    samples = {name: [] for name, _ in programs}
    for number in range(WARMUP + rounds):
        for name, argv in programs:
            sample = run(argv)
            if number >= WARMUP:
                samples[name].append(sample)
    for name, _ in programs:
        wall, user, system, rss = zip(*samples[name])
        q1, _, q3 = statistics.quantiles(wall, n=4) if len(wall) > 1 else (wall[0],) * 3
        print(f"{name} {statistics.median(wall):.1f} {q1:.1f} {q3:.1f} "
              f"{statistics.median(user):.0f} {statistics.median(system):.0f} "
              f"{statistics.median(rss):.0f}")


if __name__ == "__main__":
    main()
