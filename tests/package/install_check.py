# SPDX-License-Identifier: GPL-3.0-or-later
"""`cmake --install` of the build into a scratch prefix puts every file of the desktop
integration in place, and each passes its format's validator.

Usage: install_check.py BUILD_DIR VERSION DEBIAN_VERSION DOCDIR LIBDIR WITH_MODULE(0|1)
"""

import shutil
import sys
import tempfile
import unittest

import layout

build_dir = version = debian_version = docdir = libdir = None
with_module = False


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.prefix = tempfile.mkdtemp(prefix="brevolt-install-")
        self.addCleanup(shutil.rmtree, self.prefix, ignore_errors=True)
        layout.run(["cmake", "--install", build_dir, "--prefix", self.prefix])

    def test_installs_the_program_and_its_desktop_files(self):
        self.assertEqual(layout.files_under(self.prefix),
                         layout.expected_files(docdir, libdir, with_module))

    def test_the_desktop_files_are_valid(self):
        layout.check_tree(self, self.prefix, version, debian_version)

    def test_each_package_installs_its_own_files(self):
        for package, files in layout.package_files(docdir, libdir, with_module).items():
            with self.subTest(package=package):
                alone = tempfile.mkdtemp(prefix=f"{package}-")
                self.addCleanup(shutil.rmtree, alone, ignore_errors=True)
                layout.run(["cmake", "--install", build_dir, "--prefix", alone,
                            "--component", package])
                self.assertEqual(layout.files_under(alone), files)


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    build_dir, version, debian_version, docdir, libdir = sys.argv[1:6]
    with_module = sys.argv[6] == "1"
    unittest.main(argv=sys.argv[:1], verbosity=2)
