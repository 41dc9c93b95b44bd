# SPDX-License-Identifier: GPL-3.0-or-later
"""Every window of the program on a dark desktop: drawn in the desktop's dark palette, every caption
fitting its box and every text readable on what it is drawn on.

Usage: dark_e2e.py BREVOLT SCREENSHOT_DIR
The test-only plugin starts the program under an Adwaita-dark palette (BREVOLT_E2E_PALETTE), as a
dark desktop theme would, and reports how each text of a painted window reads on its pixels. The
screenshots are kept in SCREENSHOT_DIR/dark.
"""

import os
import re
import subprocess
import time

import program_test
import timeouts
from program_test import MAIN_TITLE, ProgramTest
from harness import wait_until

PALETTE = "dark"
WINDOW_COLOUR = "#353535"  # Adwaita-dark's window
# The main window's buttons that open a window of the program, and what each opens.
OPENED_FROM_MAIN = [("Video Bitrate Calc", "Brevolt : Video Bitrate Calc"),
                    ("HD Space Calc", "Brevolt : HD Space Calc"),
                    ("Audio Bitrate Calc", "Brevolt : Audio Bitrate Calc"),
                    ("AVI Splitting Calc", "Brevolt : AVI Splitting Calc"),
                    ("Fit to Size", "Brevolt : Fit to Size"),
                    ("Quick Converter", "Brevolt : Quick Convert"),
                    ("About...", "About Calculator"),
                    ("Load Defaults", "Load Default Settings")]
# Windows opened from those, by the button of theirs that opens them.
OPENED_FROM = {"Brevolt : Video Bitrate Calc": ("Advanced", "Advanced"),
               "About Calculator": ("Check For Updates", "Brevolt : Web Update Panel")}


def most_common_colour(path):
    """The colour that most pixels of a picture file show, as #rrggbb."""
    found = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"],
                           capture_output=True, text=True, check=True,
                           timeout=timeouts.seconds(20)).stdout
    counts = [(int(count), colour.lower()) for count, colour in
              re.findall(r"^\s*(\d+):.*?(#[0-9A-Fa-f]{6})", found, re.M)]
    return max(counts)[1]


class DarkTest(ProgramTest):
    def start(self, env=None):
        return super().start({**(env or {}), "BREVOLT_E2E_PALETTE": PALETTE})

    def shoot(self, window, name, mostly_ours=True):
        """Keeps a picture of the window and checks that it shows in the dark palette, that its
        captions fit and that every text of it reads. A window mostly_ours is mostly its own
        background, not a web page's."""
        self.screenshot(window, f"{PALETTE}/{name}")
        path = os.path.join(self.screenshot_dir, PALETTE, name + ".png")
        if mostly_ours:
            self.assertEqual(most_common_colour(path), WINDOW_COLOUR, window.name)
        report = self.caption_report(window.name)
        self.assertEqual(report["windowColour"], WINDOW_COLOUR, window.name)
        self.assertGreater(report["texts"], 0, window.name)
        self.assertEqual(report["unreadable"], [], f"texts that do not read in {window.name!r}")

    def test_every_window_reads_on_a_dark_desktop(self):
        program = self.start()
        splash = self.wait_splash(program)
        # The splash keeps its own black, whatever the desktop's palette.
        self.screenshot(splash, f"{PALETTE}/splash", captions=False)
        self.assertEqual(most_common_colour(os.path.join(self.screenshot_dir, PALETTE,
                                                         "splash.png")), "#000000")
        wait_until(lambda: self.desktop.active_window() == splash.id, 5, "active splash")
        self.desktop.key("x")
        main = self.desktop.wait_window(program.pid, MAIN_TITLE)
        self.save_on_exit(program)
        self.shoot(main, "main-window")
        for button, title in OPENED_FROM_MAIN:
            with self.subTest(window=title):
                self.click(program, main, button)
                window = self.desktop.wait_window(program.pid, title)
                self.shoot(window, self.file_name(title))
                if title in OPENED_FROM:
                    inner_button, inner_title = OPENED_FROM[title]
                    self.click(program, window, inner_button)
                    inner = self.desktop.wait_window(program.pid, inner_title, timeout=15)
                    # Chromium's sandbox cannot start as root: there the panel offers the page's
                    # address instead of showing the page.
                    page = inner_title == "Brevolt : Web Update Panel" and os.geteuid() != 0
                    if page:
                        # Time for the page to fail to load, so that the picture shows it.
                        time.sleep(2)
                    self.shoot(inner, self.file_name(inner_title), mostly_ours=not page)
                    self.desktop.close_window_id(inner.id)
                    self.desktop.wait_closed(program.pid, inner.id)
                self.desktop.close_window_id(window.id)
                self.desktop.wait_closed(program.pid, window.id)
        self.close_main(program)

    @staticmethod
    def file_name(title):
        return re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-")


if __name__ == "__main__":
    program_test.main(__doc__.strip().splitlines()[3])
