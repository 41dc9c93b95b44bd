"""What an installed Brevolt consists of, and the checks an installed tree must pass.

Shared by the install check (a `cmake --install` into a scratch prefix) and the package check
(the files of the .deb), so that both hold the same tree to the same standard.
"""

import configparser
import gzip
import os
import re
import shlex
import struct
import subprocess
import xml.etree.ElementTree as ElementTree

APP_ID = "org.example.Brevolt"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def catalogues():
    """The compiled translations, one for each language of translations/Languages.cmake and
    English's plural forms."""
    listing = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "translations", "Languages.cmake")
    with open(listing) as file:
        languages = re.search(r"set\(BREVOLT_LANGUAGES ([^)]*)\)", file.read()).group(1).split()
    return ["en", *languages]


def expected_files(docdir, libdir, with_module):
    """The files of an installed tree, relative to its prefix."""
    icons = "share/icons/hicolor"
    files = {
        "bin/brevolt",
        "bin/brevolt-calc",
        "libexec/brevolt/brevolt-calc-media",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        f"{icons}/scalable/apps/{APP_ID}.svg",
        "share/man/man1/brevolt.1.gz",
        "share/man/man1/brevolt-calc.1.gz",
        "share/bash-completion/completions/brevolt-calc",
        f"{docdir}/readme.txt",
    }
    files |= {f"{icons}/{size}x{size}/apps/{APP_ID}.png" for size in ICON_SIZES}
    files |= {f"share/brevolt/translations/brevolt_{language}.qm" for language in catalogues()}
    if with_module:
        files.add(f"{libdir}/brevolt/libbrevolt-webengine.so")
    return files


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def run(argv, **kwargs):
    """Runs a checker; its whole output is the failure message when it fails."""
    result = subprocess.run(argv, capture_output=True, text=True, timeout=120, **kwargs)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(argv)} failed:\n{result.stdout}{result.stderr}")
    return result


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


def check_tree(test, prefix, version):
    """Validates the desktop integration of the tree installed under prefix."""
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
