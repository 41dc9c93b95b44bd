# SPDX-License-Identifier: GPL-3.0-or-later
"""The harnesses' timeouts: each a figure that a quick, idle machine meets with room to spare, times
the factor the build worked out for this machine (tests/TestTimeouts.cmake), which ctest hands
every test as BREVOLT_TEST_TIMEOUT_SCALE. A timeout guards against a hang; it never checks speed.
"""

import os

SCALE = float(os.environ.get("BREVOLT_TEST_TIMEOUT_SCALE", "1"))


def seconds(base):
    """base seconds, scaled for this machine."""
    return base * SCALE
