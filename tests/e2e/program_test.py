# SPDX-License-Identifier: GPL-3.0-or-later
"""The base of the end-to-end tests: the real program started in an empty directory of its own on
a private X desktop, and what a person does with it there.

A test module runs its tests with main(), which starts one desktop for all of them.
"""

import json
import os
import shutil
import signal
import sys
import tempfile
import unittest

import harness
from harness import Desktop, wait_until

MAIN_TITLE = "Brevolt (release 4)"
SETTINGS_FILE = "Brevolt2.ini"
SAVE_ON_EXIT = "Save Settings On Exit"
# Bits of _MOTIF_WM_HINTS: every function or decoration, and maximising.
MWM_FUNC_ALL, MWM_FUNC_MAXIMIZE = 0x1, 0x10
MWM_DECOR_ALL, MWM_DECOR_MAXIMIZE = 0x1, 0x40
# The splash's picture is 5364 x 2940 twips: about 410 x 225 pixels at 100 %, depending on the
# font.
SPLASH_SIZE = (410 * harness.SCALE, 225 * harness.SCALE)


class ProgramTest(unittest.TestCase):
    # Set by main() for the whole run.
    desktop = None
    program_path = None
    screenshot_dir = None

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="brevolt-e2e-work-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.atspi = self.desktop.atspi
        self.roles = self.atspi.pyatspi

    @property
    def settings_path(self):
        return os.path.join(self.work, SETTINGS_FILE)

    def settings(self):
        with open(self.settings_path, "rb") as file:
            return file.read()

    def write_settings(self, content):
        with open(self.settings_path, "wb") as file:
            file.write(content)

    def start(self, env=None):
        """Starts the program, with env added to the desktop's environment."""
        self.launches = getattr(self, "launches", 0) + 1
        log = os.path.join(self.screenshot_dir, "logs",
                           f"{self.id().split('.')[-1]}-{self.launches}.log")
        os.makedirs(os.path.dirname(log), exist_ok=True)
        # Where the caption report plugin writes what it finds in this run's windows.
        self.captions = tempfile.mkdtemp(prefix="captions-", dir=self.desktop.root)
        env = {**(env or {}), "BREVOLT_CAPTION_REPORT": self.captions}
        program = self.desktop.launch([self.program_path], self.work, log, env)
        self.addCleanup(program.stop)
        return program

    def screenshot(self, window, name, captions=True):
        """Keeps a picture of the window and checks that every caption in it fits its box and
        that the window keeps its size."""
        self.desktop.screenshot(window.id, os.path.join(self.screenshot_dir, name + ".png"))
        if not captions:
            return
        self.assert_fixed(window)
        report = self.caption_report(window.name)
        self.assertEqual(report["devicePixelRatio"], harness.SCALE, window.name)
        self.assertGreater(report["captions"], 0, window.name)
        self.assertEqual(report["problems"], [], f"captions cut in {window.name!r}")

    def assert_fixed(self, window):
        """A window keeps its size: it asks for no maximise function or button, and the window
        manager offers none."""
        functions, decorations = self.desktop.motif_hints(window.id)
        self.assertIsNotNone(functions, window.name)
        self.assertFalse(functions & (MWM_FUNC_ALL | MWM_FUNC_MAXIMIZE), window.name)
        self.assertFalse(decorations & (MWM_DECOR_ALL | MWM_DECOR_MAXIMIZE), window.name)
        actions = self.desktop.allowed_actions(window.id)
        self.assertIn("_NET_WM_ACTION_CLOSE", actions, window.name)
        self.assertFalse([a for a in actions if "MAXIMIZE" in a], f"{window.name}: {actions}")

    def assert_dialog_of(self, dialog, opener):
        """The dialog belongs to the window that opened it, and stays above it."""
        self.assertEqual(self.desktop.transient_for(dialog.id), opener.id, dialog.name)
        self.assertIn("_NET_WM_WINDOW_TYPE_DIALOG", self.desktop.window_types(dialog.id))
        self.desktop.activate(opener.id)

        def above():
            stack = self.desktop.stacking()
            return stack.index(dialog.id) > stack.index(opener.id)
        wait_until(above, 5, f"{dialog.name!r} above {opener.name!r}")

    def caption_report(self, title, timeout=5):
        """What the caption report plugin found in the last started program's window of this
        title when it was last painted: how many texts it measured and a line for each one that
        does not fit."""
        if not harness.PLUGINS:
            raise RuntimeError("BREVOLT_E2E_PLUGINS does not name the caption report plugin's "
                               "folder; run the end-to-end tests through ctest")
        path = os.path.join(self.captions, title + ".json")
        wait_until(lambda: os.path.exists(path), timeout, f"caption report of {title!r}")
        with open(path) as report:
            return json.load(report)

    def is_splash(self, window):
        width, height = SPLASH_SIZE
        return (window.name != MAIN_TITLE and abs(window.width - width) <= width * 0.25
                and abs(window.height / window.width - height / width) < 0.05)

    def wait_splash(self, program):
        """The splash, which must be the program's first visible window."""
        def first_window():
            windows = self.desktop.windows(program.pid)
            return windows[0] if windows else None

        window = wait_until(first_window, 10, "window of the program")
        self.assertTrue(self.is_splash(window), f"the first window is not the splash: {window}")
        return window

    def open_main(self, program):
        """Skips the splash with a key press and returns the main window, ready for input."""
        splash = self.wait_splash(program)
        wait_until(lambda: self.desktop.active_window() == splash.id, 5, "active splash")
        self.desktop.key("x")
        main = self.desktop.wait_window(program.pid, MAIN_TITLE)
        self.save_on_exit(program)
        return main

    def toggle_roles(self):
        return self.roles.ROLE_CHECK_BOX, self.roles.ROLE_TOGGLE_BUTTON

    def save_on_exit(self, program):
        return self.desktop.find(program.pid, self.toggle_roles(), SAVE_ON_EXIT)

    def is_checked(self, control):
        states = self.atspi.states(control)
        return self.roles.STATE_CHECKED in states or self.roles.STATE_PRESSED in states

    def click(self, program, window, name, roles=None):
        """Clicks a button of the program's window, first bringing that window to the front."""
        self.desktop.activate(window.id)
        self.desktop.click_control(program.pid, roles or self.roles.ROLE_PUSH_BUTTON, name)

    def choose(self, program, window, name):
        """Clicks an option on its round button, at the left of its box."""
        self.desktop.activate(window.id)
        option = self.desktop.find(program.pid, self.roles.ROLE_RADIO_BUTTON, name)
        x, y, _, height = self.atspi.extents(option)
        self.desktop.click(x + 6, y + height // 2)

    def enabled(self, control):
        return self.roles.STATE_ENABLED in self.atspi.states(control)

    def close_main(self, program):
        self.desktop.close_window(MAIN_TITLE)
        self.assertEqual(program.wait_exit(15), 0, program.log())

    def field_text(self, program, name):
        field = self.desktop.find(program.pid, self.roles.ROLE_TEXT, name)
        return field.queryText().getText(0, -1)

    def wait_label(self, program, text, description):
        """The showing label with this text, which screen readers describe so."""
        label = self.desktop.find(program.pid, self.roles.ROLE_LABEL, text)
        self.assertEqual(label.description, description)

    def retype(self, program, window, name, text):
        """Clicks into the field, selects all it holds and types the text over it."""
        self.desktop.activate(window.id)
        self.desktop.click_control(program.pid, self.roles.ROLE_TEXT, name)
        self.desktop.key("ctrl+a")
        self.desktop.type(text)


def main(usage):
    """Runs the calling module's tests: its arguments are the program and the screenshot folder."""
    if len(sys.argv) != 3:
        sys.exit(usage)
    ProgramTest.program_path = os.path.abspath(sys.argv[1])
    ProgramTest.screenshot_dir = os.path.abspath(sys.argv[2])
    os.makedirs(ProgramTest.screenshot_dir, exist_ok=True)
    # A test run that is told to stop still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    with Desktop() as desktop:
        ProgramTest.desktop = desktop
        result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    sys.exit(not result.wasSuccessful())
