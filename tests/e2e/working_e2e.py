# SPDX-License-Identifier: GPL-3.0-or-later
"""A result's working on a real desktop: the tooltip that resting the pointer on the video
bitrate shows, and the menu key, which shows the working and, pressed again, the menu that copies
it.
The clipboard is read with xclip.

Usage: working_e2e.py BREVOLT SCREENSHOT_DIR
"""

import time

import program_test
import timeouts
from harness import wait_until
from program_test import ProgramTest

TITLE = "Brevolt : Video Bitrate Calc"
RESULT = "Estimated Video Bitrate"


class WorkingTest(ProgramTest):
    def tooltip(self, program):
        """The text of the program's showing tooltip, or None."""
        app = self.atspi.application(program.pid)
        if app is None:
            return None
        app.clear_cache()
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if (child is not None and child.getRole() == self.roles.ROLE_TOOL_TIP
                    and self.roles.STATE_SHOWING in self.atspi.states(child)):
                return child.name
        return None

    def clipboard(self):
        return self.desktop.run(["xclip", "-selection", "clipboard", "-o"], check=False).stdout

    def wait_tooltip(self, program, text):
        return wait_until(lambda: text in (self.tooltip(program) or ""), 10,
                          f"a tooltip with {text!r}")

    def test_the_result_shows_its_working_and_the_menu_key_its_menu(self):
        program = self.start()
        main = self.open_main(program)
        self.click(program, main, "Video Bitrate Calc")
        window = self.desktop.wait_window(program.pid, TITLE)
        result = self.desktop.find(program.pid, self.roles.ROLE_TEXT, RESULT)
        x, y, width, height = self.atspi.extents(result)

        self.desktop.run(["xdotool", "mousemove", "--sync", str(x + width // 2),
                          str(y + height // 2)])
        self.wait_tooltip(program, "Discs: 1 × 650 MB")
        text = self.tooltip(program)
        for step in ("665,600", "887.47", "759.47", "Shown as 759", "of the 650 MB of the discs"):
            self.assertIn(step, text)
        # The tooltip is a window of its own: the whole screen shows it beside the result.
        self.desktop.screenshot("root", f"{self.screenshot_dir}/video-working.png")

        # The pointer away, the keys alone: the first press shows the working, the second the menu.
        self.desktop.click(x + width // 2, y + height // 2)
        self.desktop.run(["xdotool", "mousemove", "--sync", "1", "1"])
        wait_until(lambda: self.tooltip(program) is None, 15, "the tooltip gone")
        self.desktop.key("Menu")
        self.wait_tooltip(program, "Shown as 759")
        self.desktop.key("Menu")
        # The menu opens on the key with nothing chosen: Up reaches its last entry.
        time.sleep(timeouts.seconds(0.5))
        self.desktop.key("Up", "Return")
        copied = wait_until(lambda: self.clipboard().startswith("Video bitrate\n") and
                            self.clipboard(), 10, "the working on the clipboard")
        self.assertIn("Shown as 759\n", copied)
        self.assertIn("× 8 ÷ 6,000 s", copied)
        self.assertEqual(self.field_text(program, RESULT), "759")

        self.desktop.activate(window.id)
        self.close_main(program)


if __name__ == "__main__":
    program_test.main(__doc__)
