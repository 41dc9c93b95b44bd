# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package that scripts/package.sh builds holds the installed tree under /usr, and
depends on exactly the packages that the shared libraries its programs link declare.

Usage: package_check.py SOURCE_DIR VERSION WITH_MODULE(0|1)
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import layout

source_dir = version = None
with_module = False
package = None


def setUpModule():
    global package
    built = layout.run(["bash", os.path.join(source_dir, "scripts", "package.sh")])
    package = built.stdout.split()[-1]


def multiarch():
    return layout.run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"]).stdout.strip()


def needed_libraries(elf):
    dynamic = layout.run(["readelf", "-d", elf]).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)


def owner_of(library):
    """The installed package that holds a shared library the dynamic linker would load."""
    cache = layout.run(["ldconfig", "-p"]).stdout
    found = re.search(rf"^\s+{re.escape(library)} \([^)]*x86-64[^)]*\) => (\S+)$", cache, re.M)
    if not found:
        raise AssertionError(f"{library} is not installed")
    path = os.path.realpath(found.group(1))
    for candidate in (found.group(1), path, path.replace("/usr/lib/", "/lib/", 1)):
        owner = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if owner.returncode == 0:
            return owner.stdout.split(":")[0]
    raise AssertionError(f"no package holds {library}")


def declared_packages(library, owner):
    """The packages that the owner's symbols or shlibs file names for a library: mostly the owner
    alone, but Qt WebEngine's names the package of its helper process too."""
    info = "/var/lib/dpkg/info"
    soname = re.escape(library)
    architecture = layout.run(["dpkg", "--print-architecture"]).stdout.strip()
    for name in (f"{owner}:{architecture}", owner):
        symbols = os.path.join(info, f"{name}.symbols")
        if os.path.exists(symbols):
            with open(symbols) as text:
                found = re.search(rf"^{soname} (.+)$", text.read(), re.M)
            if found:
                return {entry.split()[0] for entry in found.group(1).split(",")}
        shlibs = os.path.join(info, f"{name}.shlibs")
        if os.path.exists(shlibs):
            base, major = re.match(r"(.+)\.so\.(\d+)", library).groups()
            with open(shlibs) as text:
                found = re.search(rf"^{re.escape(base)} {major} (.+)$", text.read(), re.M)
            if found:
                return {entry.split()[0] for entry in found.group(1).split(",")}
    return {owner}


class PackageTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="brevolt-deb-")
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)

    def field(self, name):
        return layout.run(["dpkg-deb", "-f", package, name]).stdout.strip()

    def test_is_named_and_versioned_as_the_program(self):
        self.assertEqual(os.path.basename(package), f"brevolt_{version}_amd64.deb")
        self.assertEqual(self.field("Package"), "brevolt")
        self.assertEqual(self.field("Version"), version)

    def test_holds_the_installed_tree_under_usr(self):
        listing = layout.run(["dpkg-deb", "-c", package]).stdout
        files = {line.split()[-1].removeprefix("./") for line in listing.splitlines()
                 if line.startswith("-")}
        expected = layout.expected_files("share/doc/brevolt", f"lib/{multiarch()}", with_module)
        self.assertEqual(files, {f"usr/{name}" for name in expected})
        for program in ("bin/brevolt", "bin/brevolt-calc", "libexec/brevolt/brevolt-calc-media"):
            self.assertRegex(listing, rf"(?m)^-rwxr-xr-x root/root .* \./usr/{program}$")

    def test_its_files_are_valid_where_they_land(self):
        layout.run(["dpkg-deb", "-x", package, self.root])
        layout.check_tree(self, os.path.join(self.root, "usr"), version)

    def test_depends_on_the_packages_of_the_libraries_it_links(self):
        layout.run(["dpkg-deb", "-x", package, self.root])
        elves = [os.path.join(self.root, "usr", "bin", program)
                 for program in ("brevolt", "brevolt-calc")]
        elves += glob.glob(os.path.join(self.root, "usr", "lib", "*", "brevolt", "*.so"))
        elves.append(os.path.join(self.root, "usr", "libexec", "brevolt", "brevolt-calc-media"))
        libraries = {library for elf in elves for library in needed_libraries(elf)}
        linked = {owner_of(library) for library in libraries}
        depends = {entry.split()[0] for entry in self.field("Depends").split(", ")}
        self.assertTrue({"libc6", "libqt6widgets6"} <= linked, linked)
        # dpkg-shlibdeps names the packages that each linked library declares, with the version
        # its symbols need.
        declared = set().union(*(declared_packages(library, owner_of(library))
                                 for library in libraries))
        self.assertEqual(depends, declared)
        for entry in self.field("Depends").split(", "):
            self.assertRegex(entry, r"^\S+ \(>= [^)]+\)$")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source_dir, version = sys.argv[1:3]
    with_module = sys.argv[3] == "1"
    unittest.main(argv=sys.argv[:1], verbosity=2)
