"""The hard-disk space calculator as a person uses it: opened from the main window, typed into,
and its values found in the settings file once the main window is closed.

Usage: hdspace_e2e.py BREVOLT SCREENSHOT_DIR
"""

import os
import shutil
import signal
import sys
import tempfile
import time
import unittest

from harness import Desktop, wait_until

MAIN_TITLE = "Brevolt (release 4)"
HD_TITLE = "Brevolt : HD Space Calc"
SETTINGS_FILE = "Brevolt2.ini"
RESULT = "Hard Disk Space Required (MB)"
OTHER_AUDIO = "Other audio bitrate (kbps)"

program_path = None
screenshot_dir = None
desktop = None


def setUpModule():
    global desktop
    desktop = Desktop()
    unittest.addModuleCleanup(desktop.stop)
    desktop.start()


class HDSpaceTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="brevolt-hdspace-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.atspi = desktop.atspi
        self.roles = self.atspi.pyatspi

    def settings_lines(self):
        with open(os.path.join(self.work, SETTINGS_FILE), "rb") as file:
            return file.read().split(b"\r\n")

    def start(self):
        self.launches = getattr(self, "launches", 0) + 1
        log = os.path.join(screenshot_dir, "logs",
                           f"{self.id().split('.')[-1]}-{self.launches}.log")
        os.makedirs(os.path.dirname(log), exist_ok=True)
        program = desktop.launch([program_path], self.work, log)
        self.addCleanup(program.stop)
        return program

    def open_main(self, program):
        """Skips the splash with a key press and returns the main window, ready for input."""
        splash = wait_until(lambda: (desktop.windows(program.pid) or [None])[0], 10,
                            "window of the program")
        wait_until(lambda: desktop.active_window() == splash.id, 5, "active splash")
        desktop.key("x")
        main = desktop.wait_window(program.pid, MAIN_TITLE)
        save_on_exit = desktop.find(program.pid, (self.roles.ROLE_CHECK_BOX,
                                                  self.roles.ROLE_TOGGLE_BUTTON),
                                    "Save Settings On Exit")
        states = self.atspi.states(save_on_exit)
        self.assertTrue(self.roles.STATE_CHECKED in states or self.roles.STATE_PRESSED in states)
        return main

    def open_hd(self, program, main):
        desktop.activate(main.id)
        desktop.click_control(program.pid, self.roles.ROLE_PUSH_BUTTON, "HD Space Calc")
        return desktop.wait_window(program.pid, HD_TITLE)

    def described(self, node, description, depth=0):
        """The accessible under node with this description, as a screen reader finds it."""
        if node is None or depth > 40:
            return None
        try:
            if node.description == description:
                return node
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            return None
        for child in children:
            found = self.described(child, description, depth + 1)
            if found is not None:
                return found
        return None

    def result(self, program):
        app = self.atspi.application(program.pid)
        if app is None:
            return None
        app.clear_cache()
        found = self.described(app, RESULT)
        return found.name if found is not None else None

    def wait_result(self, program, expected):
        wait_until(lambda: self.result(program) == expected, 5, f"result {expected!r}")

    def retype(self, program, window, role, name, text):
        """Clicks into the control, selects all it holds and types the text over it."""
        desktop.activate(window.id)
        desktop.click_control(program.pid, role, name)
        desktop.key("ctrl+a")
        desktop.type(text)

    def choose(self, program, window, caption):
        desktop.activate(window.id)
        desktop.click_control(program.pid, self.roles.ROLE_RADIO_BUTTON, caption)

    def field_text(self, program, name):
        field = desktop.find(program.pid, self.roles.ROLE_TEXT, name)
        return field.queryText().getText(0, -1)

    def labels_of(self, accessible):
        names = []
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == self.roles.RELATION_LABELLED_BY:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return names

    def test_typed_values_compute_and_survive_a_restart(self):
        program = self.start()
        main = self.open_main(program)
        hd = self.open_hd(program, main)
        self.wait_result(program, "1676")

        text = self.roles.ROLE_TEXT
        self.retype(program, hd, text, "Video bitrate (kbps)", "1000")
        self.wait_result(program, "1742")
        self.choose(program, hd, "Size (MB)")
        self.wait_result(program, "1559")
        self.retype(program, hd, text, "Video size (MB)", "600")
        self.wait_result(program, "1609")

        self.choose(program, hd, "Other (kbps):")
        self.wait_result(program, "764")
        # Qt names an editable combo box by its text; its label comes through the relation.
        combo = desktop.find(program.pid, self.roles.ROLE_COMBO_BOX, "224")
        self.assertIn(OTHER_AUDIO, self.labels_of(combo))
        self.assertIn(self.roles.STATE_ENABLED, self.atspi.states(combo))
        self.retype(program, hd, self.roles.ROLE_COMBO_BOX, "224", "80")
        self.wait_result(program, "659")
        self.retype(program, hd, text, "Movie Length", "90")
        self.wait_result(program, "653")
        time.sleep(0.3)
        desktop.screenshot(hd.id, os.path.join(screenshot_dir, "hd-space-calc.png"))

        desktop.close_window(MAIN_TITLE)
        self.assertEqual(program.wait_exit(15), 0, program.log())
        lines = self.settings_lines()
        # Lines 7 and 14 to 18: the length, the video option and bitrate, the audio option and
        # bitrate, and the video size.
        self.assertEqual([lines[6]] + lines[13:18], [b"90", b"1", b"1000", b"2", b"80", b"600"])

        program = self.start()
        main = self.open_main(program)
        hd = self.open_hd(program, main)
        self.wait_result(program, "653")
        self.assertEqual(self.field_text(program, "Movie Length"), "90")
        self.assertEqual(self.field_text(program, "Video size (MB)"), "600")
        self.assertEqual(self.field_text(program, "Video bitrate (kbps)"), "1000")
        self.assertIn(OTHER_AUDIO, self.labels_of(
            desktop.find(program.pid, self.roles.ROLE_COMBO_BOX, "80")))
        size = desktop.find(program.pid, self.roles.ROLE_RADIO_BUTTON, "Size (MB)")
        self.assertIn(self.roles.STATE_CHECKED, self.atspi.states(size))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program_path = os.path.abspath(sys.argv[1])
    screenshot_dir = os.path.abspath(sys.argv[2])
    os.makedirs(screenshot_dir, exist_ok=True)
    # A test run that is told to stop still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    unittest.main(argv=sys.argv[:1], verbosity=2)
