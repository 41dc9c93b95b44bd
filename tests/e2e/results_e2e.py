# SPDX-License-Identifier: GPL-3.0-or-later
"""Results as a screen reader follows them on a real desktop: a result's description is its
working, the same sheet that brevolt-calc prints for the same values, and a key that changes a
result raises the event that screen readers announce, a text change for a text box and a value
change for a label. The events are heard on the desktop's accessibility bus, as a screen reader
hears them.

Usage: results_e2e.py BREVOLT SCREENSHOT_DIR
"""

import os
import subprocess
import time

import program_test
import timeouts
from harness import wait_until
from program_test import ProgramTest

VIDEO_TITLE = "Brevolt : Video Bitrate Calc"
VIDEO_RESULT = "Estimated Video Bitrate"
HD_TITLE = "Brevolt : HD Space Calc"
TEXT_CHANGED = "object:text-changed"
VALUE_CHANGED = "object:property-change:accessible-value"


class Events:
    """The accessibility events of the given kinds, from the moment it starts listening."""

    def __init__(self, atspi, *kinds):
        self.pyatspi = atspi.pyatspi
        self.kinds = kinds
        self.heard = []
        from gi.repository import GLib
        self.context = GLib.MainContext.default()

    def __enter__(self):
        self.pyatspi.Registry.registerEventListener(self._hear, *self.kinds)
        # The program learns that someone listens through the registry, a moment later.
        self.pump(1.0)
        return self

    def __exit__(self, *exc):
        self.pyatspi.Registry.deregisterEventListener(self._hear, *self.kinds)

    def _hear(self, event):
        try:
            source = (event.source.getRole(), event.source.name)
        except Exception:
            source = (None, None)
        self.heard.append((event.type, source, event.any_data))

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.iteration(False):
                pass
            time.sleep(0.02)

    def wait(self, matches, timeout, what):
        """The first event heard that matches, waiting for it for timeout seconds."""
        def found():
            self.pump(0.05)
            return next((e for e in self.heard if matches(*e)), None)
        return wait_until(found, timeout, what)


class ResultsTest(ProgramTest):
    def command_working(self, *options):
        """What brevolt-calc prints for the video bitrate of these options."""
        command = os.path.join(os.path.dirname(self.program_path), "brevolt-calc")
        env = {k: v for k, v in os.environ.items()
               if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        return subprocess.run([command, "video", *options], capture_output=True, text=True,
                              env=env, timeout=timeouts.seconds(20)).stdout

    def description(self, accessible):
        accessible.clear_cache()
        return accessible.description

    def test_a_text_box_result_describes_its_working_and_tells_its_change(self):
        program = self.start()
        main = self.open_main(program)
        self.click(program, main, "Video Bitrate Calc")
        window = self.desktop.wait_window(program.pid, VIDEO_TITLE)
        result = self.desktop.find(program.pid, self.roles.ROLE_TEXT, VIDEO_RESULT)
        working = self.description(result)
        self.assertIn("Shown as 759", working)
        self.assertTrue(self.command_working().startswith(working), working)

        with Events(self.atspi, TEXT_CHANGED, VALUE_CHANGED) as events:
            self.retype(program, window, "Movie Length (Mins)", "90")
            events.wait(lambda kind, source, data: kind.startswith(TEXT_CHANGED + ":insert")
                        and source == (self.roles.ROLE_TEXT, VIDEO_RESULT) and data == "858",
                        10, "the new bitrate inserted into the result")
        wait_until(lambda: "Shown as 858" in self.description(result), 5, "the new working")
        self.assertTrue(self.command_working("--length", "90").startswith(
            self.description(result)))

    def test_a_label_result_tells_its_change_as_a_new_value(self):
        program = self.start()
        main = self.open_main(program)
        self.click(program, main, "HD Space Calc")
        window = self.desktop.wait_window(program.pid, HD_TITLE)
        before = self.desktop.find(program.pid, self.roles.ROLE_LABEL, "1676")
        self.assertEqual(before.queryValue().currentValue, 1676)

        with Events(self.atspi, VALUE_CHANGED) as events:
            self.retype(program, window, "Video bitrate (kbps)", "1000")
            events.wait(lambda kind, source, data: kind == VALUE_CHANGED
                        and source == (self.roles.ROLE_LABEL, "1742"),
                        10, "a value change of the total")
        total = self.desktop.find(program.pid, self.roles.ROLE_LABEL, "1742")
        self.assertEqual(total.queryValue().currentValue, 1742)


if __name__ == "__main__":
    program_test.main(__doc__)
