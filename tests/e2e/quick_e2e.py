# SPDX-License-Identifier: GPL-3.0-or-later
"""The quick converter as a person uses it: opened from the main window, typed into, and its
size, length and video system found in the settings file after the main window closes.

Usage: quick_e2e.py BREVOLT SCREENSHOT_DIR
"""


import program_test
from harness import wait_until
from program_test import ProgramTest

TITLE = "Brevolt : Quick Convert"
SIZES = ["GB", "MB", "KB", "B"]
LENGTH = ["Hours", "Minutes", "Seconds", "Length (min)", "Frames"]


class QuickConverterTest(ProgramTest):
    def fields(self, program, names):
        return [self.field_text(program, name) for name in names]

    def wait_fields(self, program, names, texts, what):
        wait_until(lambda: self.fields(program, names) == texts, 5, what)

    def test_converts_as_typed_and_keeps_size_length_and_system(self):
        program = self.start()
        main = self.open_main(program)
        self.click(program, main, "Quick Converter")
        window = self.desktop.wait_window(program.pid, TITLE)

        self.wait_fields(program, SIZES, ["1", "1024", "1048576", "1073741824"],
                         "the sizes of the default 1024 MB")
        self.wait_fields(program, LENGTH, ["1", "40", "00.00", "100", "150000"],
                         "the default 100 minutes at PAL")
        pal = self.desktop.find(program.pid, self.roles.ROLE_RADIO_BUTTON, "PAL")
        self.assertTrue(self.is_checked(pal), "PAL is not selected")
        self.screenshot(window, "quick-convert")

        self.retype(program, window, "MB", "700")
        self.wait_fields(program, SIZES, ["0.68359375", "700", "716800", "734003200"],
                         "the sizes of 700 MB")
        self.retype(program, window, "Length (min)", "90.5")
        self.wait_fields(program, LENGTH, ["1", "30", "30.00", "90.5", "135750"],
                         "90.5 minutes at PAL")

        # 75 minutes carry into the hours when a click leaves the field.
        self.retype(program, window, "Minutes", "75")
        wait_until(lambda: self.field_text(program, "Length (min)") == "135.5", 5,
                   "the length of 1:75:30")
        self.desktop.click_control(program.pid, self.roles.ROLE_TEXT, "KB")
        self.wait_fields(program, ["Hours", "Minutes"], ["2", "15"], "the minutes carried")

        self.choose(program, window, "NTSC 29.97")
        wait_until(lambda: self.field_text(program, "Frames") == "243656", 5,
                   "the frames of 135.5 minutes at 29.97 fps")
        self.screenshot(window, "quick-convert-ntsc")

        self.close_main(program)
        lines = self.settings().split(b"\r\n")
        # Line 7, the length of the whole frames; line 8, the video system; line 25, the MB.
        self.assertEqual([lines[6], lines[7], lines[24]],
                         [b"%.15g" % (243656 / 29.97 / 60), b"2", b"700"])


if __name__ == "__main__":
    program_test.main(__doc__)
