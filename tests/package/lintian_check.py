# SPDX-License-Identifier: GPL-3.0-or-later
"""lintian finds no error and no warning in the Debian packages that scripts/package.sh builds;
what it reports and is right as it is, the packages override, each with its reason.

Usage: lintian_check.py SOURCE_DIR
"""

import os
import re
import subprocess
import sys
import unittest

import layout
import timeouts

source_dir = None


class LintianTest(unittest.TestCase):
    def test_reports_no_error_and_no_warning(self):
        packages = layout.built_packages(source_dir)
        self.assertGreaterEqual(len(packages), 2)
        for package in packages:
            with self.subTest(package=os.path.basename(package)):
                # lintian's status is not its verdict: it fails on what --fail-on names, and the
                # tags it prints are the report.
                report = subprocess.run(["lintian", "--fail-on", "error,warning",
                                         "--no-tag-display-limit", package],
                                        capture_output=True, text=True,
                                        timeout=timeouts.seconds(300))
                tags = [line for line in report.stdout.splitlines() if re.match(r"[EW]: ", line)]
                self.assertEqual(tags, [])
                self.assertEqual(report.returncode, 0, report.stdout + report.stderr)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    source_dir = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
