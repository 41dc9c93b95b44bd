# SPDX-License-Identifier: GPL-3.0-or-later
"""What an installed Brevolt consists of, and the checks an installed tree must pass.

Shared by the install check (a `cmake --install` into a scratch prefix) and the package check
(the files of the .deb), so that both hold the same tree to the same standard.
"""

import configparser
import email.utils
import glob
import gzip
import os
import re
import shlex
import struct
import subprocess
import xml.etree.ElementTree as ElementTree

import timeouts

APP_ID = "org.example.Brevolt"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def catalogues():
    """The compiled translations, one for each language of translations/Languages.cmake and
    English's plural forms."""
    listing = os.path.join(SOURCE_DIR, "translations", "Languages.cmake")
    with open(listing) as file:
        languages = re.search(r"set\(BREVOLT_LANGUAGES ([^)]*)\)", file.read()).group(1).split()
    return ["en", *languages]


def package_files(docdir, libdir, with_module):
    """The files of each Debian package, by package, relative to the prefix: the command with the
    translations, the desktop program, and the update panel where the build has one."""
    icons = "share/icons/hicolor"
    command = {
        "bin/brevolt-calc",
        "libexec/brevolt/brevolt-calc-media",
        "share/man/man1/brevolt-calc.1.gz",
        "share/bash-completion/completions/brevolt-calc",
    }
    command |= {f"share/brevolt/translations/brevolt_{language}.qm" for language in catalogues()}
    desktop = {
        "bin/brevolt",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        f"{icons}/scalable/apps/{APP_ID}.svg",
        "share/man/man1/brevolt.1.gz",
        f"{docdir}/readme.txt",
    }
    desktop |= {f"{icons}/{size}x{size}/apps/{APP_ID}.png" for size in ICON_SIZES}
    packages = {"brevolt-calc": command, "brevolt": desktop}
    if with_module:
        packages["brevolt-update-panel"] = {f"{libdir}/brevolt/libbrevolt-webengine.so"}
    for name, files in packages.items():
        files |= {f"share/doc/{name}/copyright", f"share/doc/{name}/changelog.Debian.gz"}
        if os.path.exists(os.path.join(SOURCE_DIR, "packaging", f"{name}.lintian-overrides")):
            files.add(f"share/lintian/overrides/{name}")
    return packages


def expected_files(docdir, libdir, with_module):
    """The files of an installed tree, relative to its prefix: those of every package."""
    return set().union(*package_files(docdir, libdir, with_module).values())


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def run(argv, **kwargs):
    """Runs a checker; its whole output is the failure message when it fails."""
    result = subprocess.run(argv, capture_output=True, text=True, timeout=timeouts.seconds(120),
                            **kwargs)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(argv)} failed:\n{result.stdout}{result.stderr}")
    return result


def built_packages(source_dir):
    """The Debian packages that scripts/package.sh left in build/package: the test command builds
    them as a step of its own before the tests, with no timeout, and these tests check them."""
    paths = sorted(glob.glob(os.path.join(source_dir, "build", "package", "*.deb")))
    if not paths:
        raise AssertionError("no Debian packages in build/package: run bash scripts/package.sh "
                             "first (bash scripts/test.sh does)")
    return paths


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG picture")
    return struct.unpack(">II", header[16:24])


def newest_release(metainfo):
    releases = ElementTree.parse(metainfo).getroot().findall("./releases/release")
    if not releases:
        raise AssertionError(f"{metainfo} has no release notes")
    return releases[0]


def check_tree(test, prefix, version, debian_version):
    """Validates the desktop integration of the tree installed under prefix, and the licence and
    changelog of each package whose documentation folder it holds."""
    share = os.path.join(prefix, "share")
    desktop_file = os.path.join(share, "applications", f"{APP_ID}.desktop")
    metainfo = os.path.join(share, "metainfo", f"{APP_ID}.metainfo.xml")

    # Hints too: they tell of a menu entry that lands in the wrong place or in several.
    hints = run(["desktop-file-validate", desktop_file])
    test.assertEqual(hints.stdout + hints.stderr, "")
    run(["appstreamcli", "validate", "--no-net", "--strict", metainfo])
    # The tree as a whole: the metainfo's launchable finds its desktop file.
    run(["appstreamcli", "validate-tree", "--no-net", "--strict", prefix])

    entry = configparser.ConfigParser(interpolation=None)
    entry.read(desktop_file)
    command = shlex.split(entry["Desktop Entry"]["Exec"])
    test.assertEqual(command[0], "brevolt")
    test.assertIn("--desktop", command, "the menu entry would leave the settings in the home folder")
    test.assertEqual(command[-1], "%f", "a video opened with Brevolt would not reach it")
    types = entry["Desktop Entry"]["MimeType"].rstrip(";").split(";")
    for video in ("video/x-matroska", "video/webm", "video/mp4", "video/x-msvideo"):
        test.assertIn(video, types)
    test.assertEqual(entry["Desktop Entry"]["Icon"], APP_ID)
    for language in catalogues()[1:]:
        with test.subTest(menu_language=language):
            test.assertIn(f"GenericName[{language}]", entry["Desktop Entry"])
            test.assertIn(f"Comment[{language}]", entry["Desktop Entry"])

    root = ElementTree.parse(metainfo).getroot()
    test.assertEqual(root.findtext("id"), APP_ID)
    test.assertEqual(root.findtext("project_license"), "GPL-3.0-or-later")
    test.assertTrue(root.findall("./screenshots/screenshot/image"), "no screenshot")
    release = newest_release(metainfo)
    test.assertEqual(release.get("version"), version, "the newest release notes are not this one's")
    test.assertIsNotNone(release.find("description"), "the release has no notes")

    icons = os.path.join(share, "icons", "hicolor")
    for size in ICON_SIZES:
        with test.subTest(icon=size):
            path = os.path.join(icons, f"{size}x{size}", "apps", f"{APP_ID}.png")
            test.assertEqual(png_size(path), (size, size))
    svg = ElementTree.parse(os.path.join(icons, "scalable", "apps", f"{APP_ID}.svg")).getroot()
    test.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")

    for page, option in (("brevolt", "--desktop"), ("brevolt-calc", "--value")):
        with test.subTest(manual=page):
            manual = os.path.join(share, "man", "man1", f"{page}.1.gz")
            with gzip.open(manual, "rt") as text:
                title = re.search(rf'^\.TH {page.upper()} 1 "[^"]*" "Brevolt ([^"]+)"',
                                  text.read(), re.M)
            test.assertIsNotNone(title, "the manual page has no title line")
            test.assertEqual(title.group(1), version)
            rendered = run(["man", "--warnings", "-l", manual],
                           env={**os.environ, "MANWIDTH": "80"})
            test.assertEqual(rendered.stderr, "", "the manual page has formatting faults")
            test.assertIn(option, rendered.stdout)

    check_completion(test, prefix)
    check_package_documents(test, prefix, metainfo, debian_version)

    # The installed command finds the installed translations beside it, and so does its media
    # reader, a folder deeper, which prints the same.
    in_german = {"PATH": "/usr/bin:/bin", "LANG": "de_DE.UTF-8", "LANGUAGE": "de"}
    in_english = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}
    german = run([os.path.join(prefix, "bin", "brevolt-calc"), "--help"], env=in_german)
    english = run([os.path.join(prefix, "bin", "brevolt-calc"), "--help"], env=in_english)
    test.assertNotEqual(german.stdout, english.stdout, "the installed command is not translated")
    reader = os.path.join(prefix, "libexec", "brevolt", "brevolt-calc-media")
    for printed, env in ((german, in_german), (english, in_english)):
        test.assertEqual(run([reader, "--help"], env=env).stdout, printed.stdout)


def check_package_documents(test, prefix, metainfo, debian_version):
    documents = os.path.join(prefix, "share", "doc")
    packages = [name for name in sorted(os.listdir(documents))
                if os.path.exists(os.path.join(documents, name, "copyright"))]
    test.assertIn("brevolt-calc", packages)
    test.assertIn("brevolt", packages)
    release = newest_release(metainfo)
    notes = [" ".join("".join(item.itertext()).split())
             for item in release.find("description") if item.tag in ("p", "ul")]
    for name in packages:
        with test.subTest(package=name):
            with open(os.path.join(documents, name, "copyright")) as file:
                copyright = file.read()
            test.assertTrue(copyright.startswith(
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
            test.assertIn("\nFiles: *\nCopyright: the Brevolt developers\nLicense: GPL-3+\n",
                          copyright)
            test.assertIn('"/usr/share/common-licenses/GPL-3"', copyright)

            changelog = os.path.join(documents, name, "changelog.Debian.gz")
            with open(changelog, "rb") as file:
                # gzip -n: no name and no time in the header, so that rebuilds are identical.
                header = file.read(10)
            test.assertEqual(header[3] & 0x08, 0, "the compressed changelog names its file")
            test.assertEqual(header[4:8], b"\0\0\0\0", "the compressed changelog is dated")
            with gzip.open(changelog, "rt") as text:
                entries = text.read()
            parsed = {field: run(["dpkg-parsechangelog", "-l", "-", "-S", field],
                                 input=entries).stdout.strip()
                      for field in ("Source", "Version", "Date", "Changes")}
            test.assertEqual(parsed["Source"], "brevolt")
            test.assertEqual(parsed["Version"], debian_version)
            test.assertEqual(email.utils.parsedate_to_datetime(parsed["Date"]).date().isoformat(),
                             release.get("date"))
            changes = " ".join(parsed["Changes"].replace("*", " ").split())
            for note in notes:
                test.assertIn(note, changes)


def completions(prefix, *words):
    """What the installed bash completion offers after the words, the installed command first."""
    script = os.path.join(prefix, "share", "bash-completion", "completions", "brevolt-calc")
    command = (f'source "{script}"; COMP_WORDS=(brevolt-calc {" ".join(shlex.quote(w) for w in words)});'
               ' COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _brevolt_calc; echo "${COMPREPLY[*]}"')
    path = os.path.join(prefix, "bin") + os.pathsep + "/usr/bin:/bin"
    return run(["bash", "-c", command], env={"PATH": path}).stdout.split()


def check_completion(test, prefix):
    test.assertEqual(completions(prefix, "s"), ["split"])
    test.assertEqual(completions(prefix, "video", "--le"), ["--length"])
    test.assertIn("--keyframe-interval", completions(prefix, "split", ""))
    test.assertEqual(completions(prefix, "convert", "--unit", "K"), ["KB"])
    test.assertEqual(completions(prefix, "f"), ["fit"])
    test.assertEqual(completions(prefix, "fit", "--ff"), ["--ffmpeg"])
    test.assertEqual(completions(prefix, "fit", "--container", "we"), ["webm"])
    test.assertEqual(completions(prefix, "fit", "--target", "dvd"), ["dvd5", "dvd9"])
    test.assertEqual(completions(prefix, "audio", "--target", ""), [])
