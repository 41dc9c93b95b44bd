# SPDX-License-Identifier: GPL-3.0-or-later
"""The AVI splitting calculator as a person uses it: opened from the main window, typed into, and
its values found in the settings file after the main window closes.

Usage: avisplit_e2e.py BREVOLT SCREENSHOT_DIR
"""


import program_test
from harness import wait_until
from program_test import ProgramTest

TITLE = "Brevolt : AVI Splitting Calc"
DELETION_BOXES = ["Segment 1 second selection start", "Segment 1 second selection end",
                  "Segment 2 first selection start", "Segment 2 first selection end",
                  "Segment 2 second selection start", "Segment 2 second selection end",
                  "Segment 3 first selection start", "Segment 3 first selection end"]


class AVISplitTest(ProgramTest):
    def deletion_table(self, program, count):
        return [self.field_text(program, name) for name in DELETION_BOXES[:count]]

    def test_splits_as_typed_and_its_values_are_saved(self):
        program = self.start()
        main = self.open_main(program)
        self.click(program, main, "AVI Splitting Calc")
        window = self.desktop.wait_window(program.pid, TITLE)

        wait_until(lambda: self.deletion_table(program, 4) == ["75000", "150000", "0", "74999"],
                   5, "the deletion table of the defaults")
        self.wait_label(program, "600", "Keyframes")
        size2 = self.desktop.find(program.pid, self.roles.ROLE_TEXT, "Segment 2 size (MB)")
        self.assertFalse(self.enabled(size2), "segment 2 is typed into with two segments")
        for hidden in ["Segment 3 size (MB)"] + DELETION_BOXES[4:]:
            self.assertIsNone(self.atspi.lookup(program.pid, self.roles.ROLE_TEXT, hidden),
                              f"{hidden!r} shows with two segments")
        self.screenshot(window, "avi-splitting-calc-two-segments")

        self.retype(program, window, "AVI Size (MB)", "1400")
        self.retype(program, window, "Total Frames", "180000")
        self.choose(program, window, "3")
        self.retype(program, window, "Segment 1 size (MB)", "700")
        self.retype(program, window, "Segment 2 size (MB)", "500")
        self.retype(program, window, "Keyframe every (sec)", "150")
        wait_until(lambda: self.field_text(program, "Keyframe every (sec)") == "15", 5,
                   "the interval divided by 10")
        self.choose(program, window, "NTSC 29.97")

        # 30 frames a second every 15 s: cuts on multiples of 450 frames.
        wait_until(lambda: self.deletion_table(program, 8) ==
                   ["90000", "180000", "0", "89999", "153900", "180000", "0", "153899"], 5,
                   "the deletion table of three segments at NTSC 29.97")
        self.assertEqual(self.field_text(program, "Segment 3 size (MB)"), "200")
        self.wait_label(program, "400", "Keyframes")
        self.wait_label(program, "06.01", "Duration seconds")
        self.screenshot(window, "avi-splitting-calc-three-segments")

        self.close_main(program)
        lines = self.settings().split(b"\r\n")
        # Lines 7, 8 and 20 to 24: the length in minutes, the video system, the segments, the
        # sizes and the interval.
        self.assertEqual([lines[6], lines[7]] + lines[19:24],
                         [b"120", b"2", b"1", b"1400", b"700", b"500", b"15"])


if __name__ == "__main__":
    program_test.main(__doc__)
