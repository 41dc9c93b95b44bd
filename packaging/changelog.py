# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Debian changelog of the packages from the release notes of the metainfo, newest
first, so that the notes are written once: each paragraph and list item of a release becomes one
entry, dated by the release.

Usage: changelog.py METAINFO SOURCE_PACKAGE DEBIAN_REVISION MAINTAINER OUTPUT
"""

import datetime
import email.utils
import sys
import textwrap
import xml.etree.ElementTree as ElementTree

LANGUAGE = "{http://www.w3.org/XML/1998/namespace}lang"


def entries(description):
    """The release's notes as plain sentences: its paragraphs and list items in order."""
    for element in description.iter():
        if element.tag in ("p", "li") and element.get(LANGUAGE) is None:
            yield " ".join("".join(element.itertext()).split())


def changelog(metainfo, package, revision, maintainer):
    releases = ElementTree.parse(metainfo).getroot().findall("./releases/release")
    if not releases:
        raise SystemExit(f"{metainfo} has no release notes")
    blocks = []
    for release in releases:
        day = datetime.datetime.strptime(release.get("date"), "%Y-%m-%d")
        date = email.utils.format_datetime(day.replace(tzinfo=datetime.timezone.utc))
        lines = [f"{package} ({release.get('version')}-{revision}) unstable; urgency=medium", ""]
        description = release.find("description")
        for entry in entries(description) if description is not None else []:
            lines += textwrap.wrap(entry, 78, initial_indent="  * ", subsequent_indent="    ")
        if len(lines) == 2:
            lines.append(f"  * Release {release.get('version')}.")
        lines += ["", f" -- {maintainer}  {date}"]
        blocks.append("\n".join(lines) + "\n")
    return "\n".join(blocks)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    text = changelog(*sys.argv[1:5])
    with open(sys.argv[5], "w", encoding="utf-8") as output:
        output.write(text)
