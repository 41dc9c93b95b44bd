# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian packages that scripts/package.sh builds: brevolt-calc (the command, its media reader
and the translations), brevolt (the desktop program) and brevolt-update-panel (the update panel's
Qt WebEngine module). Together they hold the installed tree under /usr, each its own part of it,
and each depends on exactly the packages that the shared libraries its programs link declare, and
on the packages of this release it needs beside them.

Usage: package_check.py SOURCE_DIR VERSION DEBIAN_VERSION WITH_MODULE(0|1)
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

source_dir = version = debian_version = None
with_module = False
packages = {}


def setUpModule():
    for path in layout.built_packages(source_dir):
        name = layout.run(["dpkg-deb", "-f", path, "Package"]).stdout.strip()
        packages[name] = path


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

    def field(self, package, name):
        return layout.run(["dpkg-deb", "-f", packages[package], name]).stdout.strip()

    def relations(self, package, name):
        """A relation field as {package: version constraint}."""
        entries = {}
        for entry in filter(None, self.field(package, name).split(", ")):
            found = re.fullmatch(r"(\S+)(?: \(([^)]+)\))?", entry)
            self.assertIsNotNone(found, entry)
            entries[found.group(1)] = found.group(2)
        return entries

    def extract(self, package):
        root = os.path.join(self.root, package)
        layout.run(["dpkg-deb", "-x", packages[package], root])
        return root

    def expected(self):
        return layout.package_files("share/doc/brevolt", f"lib/{multiarch()}", with_module)

    def test_are_named_and_versioned_as_the_program(self):
        self.assertEqual(set(packages), set(self.expected()))
        for package, path in packages.items():
            with self.subTest(package=package):
                self.assertEqual(os.path.basename(path), f"{package}_{debian_version}_amd64.deb")
                self.assertEqual(self.field(package, "Version"), debian_version)
                self.assertTrue(debian_version.startswith(f"{version}-"), debian_version)
                self.assertEqual(self.field(package, "Source"), "brevolt")

    def test_hold_the_installed_tree_under_usr_each_its_own_part(self):
        for package, expected in self.expected().items():
            with self.subTest(package=package):
                listing = layout.run(["dpkg-deb", "-c", packages[package]]).stdout
                files = {line.split()[-1].removeprefix("./") for line in listing.splitlines()
                         if line.startswith("-")}
                self.assertEqual(files, {f"usr/{name}" for name in expected})
                for name in expected & {"bin/brevolt", "bin/brevolt-calc",
                                        "libexec/brevolt/brevolt-calc-media"}:
                    self.assertRegex(listing, rf"(?m)^-rwxr-xr-x root/root .* \./usr/{name}$")
                # Only files and folders, all under /usr: nothing that purging could leave.
                for line in listing.splitlines():
                    self.assertRegex(line, r"^[-d]\S+ root/root .* \./(usr/.*)?$")

    def test_run_no_script_of_their_own_and_keep_no_configuration(self):
        # Purging removes exactly what was unpacked: no script makes or keeps a file of its own.
        for package, path in packages.items():
            with self.subTest(package=package):
                control = os.path.join(self.root, package)
                layout.run(["dpkg-deb", "-e", path, control])
                self.assertEqual(sorted(os.listdir(control)), ["control", "md5sums"])

    def test_install_into_a_scratch_root_and_purge_leaves_nothing(self):
        database = os.path.join(self.root, "var", "lib", "dpkg")
        for folder in ("info", "updates"):
            os.makedirs(os.path.join(database, folder))
        for name in ("status", "available"):
            open(os.path.join(database, name), "w").close()
        # The libraries they depend on are the machine's, not the scratch root's.
        dpkg = ["dpkg", f"--root={self.root}", "--log=/dev/null", "--force-depends",
                "--force-not-root", "--force-script-chrootless"]
        layout.run([*dpkg, "--install", *packages.values()])
        installed = {os.path.relpath(path, "usr")
                     for path in layout.files_under(self.root) if path.startswith("usr/")}
        self.assertEqual(installed, set().union(*self.expected().values()))
        layout.run([*dpkg, "--purge", *packages])
        self.assertEqual(os.listdir(self.root), ["var"])
        self.assertEqual({path for path in layout.files_under(self.root)
                          if not path.startswith("var/lib/dpkg/")}, set())

    def test_their_files_are_valid_where_they_land(self):
        for package in packages:
            layout.run(["dpkg-deb", "-x", packages[package], self.root])
        layout.check_tree(self, os.path.join(self.root, "usr"), version, debian_version)

    def test_depend_on_the_packages_of_the_libraries_they_link(self):
        # What each links at the least, as a check that its programs were found at all.
        least = {"brevolt-calc": {"libc6"}, "brevolt": {"libc6", "libqt6widgets6"},
                 "brevolt-update-panel": {"libqt6webenginewidgets6"}}
        for package in packages:
            with self.subTest(package=package):
                root = self.extract(package)
                elves = [path for pattern in ("usr/bin/*", "usr/libexec/brevolt/*",
                                              "usr/lib/*/brevolt/*.so")
                         for path in glob.glob(os.path.join(root, pattern))]
                self.assertTrue(elves)
                libraries = {library for elf in elves for library in needed_libraries(elf)}
                linked = {owner_of(library) for library in libraries}
                self.assertTrue(least[package] <= linked, linked)
                # dpkg-shlibdeps names the packages that each linked library declares, with the
                # version its symbols need.
                declared = set().union(*(declared_packages(library, owner_of(library))
                                         for library in libraries))
                depends = self.relations(package, "Depends")
                ours = {name: depends.pop(name) for name in list(depends) if name in packages}
                self.assertEqual(set(depends), declared)
                for constraint in depends.values():
                    self.assertRegex(constraint, r"^>= \S+$")
                for constraint in ours.values():
                    self.assertEqual(constraint, f"= {debian_version}")

    def test_the_command_needs_no_qt(self):
        depends = self.relations("brevolt-calc", "Depends")
        self.assertEqual([name for name in depends if name.startswith("libqt")], [])
        self.assertNotIn("brevolt", depends)
        root = self.extract("brevolt-calc")
        for program in ("usr/bin/brevolt-calc", "usr/libexec/brevolt/brevolt-calc-media"):
            with self.subTest(program=program):
                linked = needed_libraries(os.path.join(root, program))
                self.assertEqual([library for library in linked if library.startswith("libQt")], [])
        # The media reader links FFmpeg's libraries, and the package names them.
        self.assertTrue([name for name in depends if name.startswith("libavformat")], depends)

    def test_the_desktop_program_needs_the_command_and_only_recommends_the_panel(self):
        depends = self.relations("brevolt", "Depends")
        self.assertEqual(depends.get("brevolt-calc"), f"= {debian_version}")
        self.assertIn("libqt6widgets6", depends)
        self.assertEqual([name for name in depends if "webengine" in name], [])
        self.assertNotIn("brevolt-update-panel", depends)
        self.assertEqual(self.relations("brevolt", "Recommends"), {"brevolt-update-panel": None})

    def test_the_update_panel_brings_qt_webengine(self):
        if not with_module:
            self.skipTest("this build has no update panel")
        depends = self.relations("brevolt-update-panel", "Depends")
        self.assertEqual(depends.get("brevolt"), f"= {debian_version}")
        self.assertIn("libqt6webenginewidgets6", depends)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source_dir, version, debian_version = sys.argv[1:4]
    with_module = sys.argv[4] == "1"
    unittest.main(argv=sys.argv[:1], verbosity=2)
