# SPDX-License-Identifier: GPL-3.0-or-later
"""The hard-disk space calculator as a person uses it: opened from the main window, typed into,
and its values found in the settings file once the main window is closed, and again in the
window after a restart.

Usage: hdspace_e2e.py BREVOLT SCREENSHOT_DIR
"""


import program_test
from program_test import ProgramTest

TITLE = "Brevolt : HD Space Calc"
RESULT = "Hard Disk Space Required (MB)"
OTHER_AUDIO = "Other audio bitrate (kbps)"


class HDSpaceTest(ProgramTest):
    def open_hd(self, program, main):
        self.click(program, main, "HD Space Calc")
        return self.desktop.wait_window(program.pid, TITLE)

    def other_audio(self, program, text):
        """The other audio list, which Qt names by its text, and the labels it is named by."""
        combo = self.desktop.find(program.pid, self.roles.ROLE_COMBO_BOX, text)
        labels = []
        for relation in combo.getRelationSet():
            if relation.getRelationType() == self.roles.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return combo, labels

    def test_typed_values_compute_and_survive_a_restart(self):
        program = self.start()
        main = self.open_main(program)
        window = self.open_hd(program, main)
        self.wait_label(program, "1676", RESULT)

        self.retype(program, window, "Video bitrate (kbps)", "1000")
        self.wait_label(program, "1742", RESULT)
        self.choose(program, window, "Size (MB)")
        self.wait_label(program, "1559", RESULT)
        self.retype(program, window, "Video size (MB)", "600")
        self.wait_label(program, "1609", RESULT)

        self.choose(program, window, "Other (kbps):")
        self.wait_label(program, "764", RESULT)
        combo, labels = self.other_audio(program, "224")
        self.assertIn(OTHER_AUDIO, labels)
        self.assertTrue(self.enabled(combo))
        self.desktop.activate(window.id)
        self.desktop.click_control(program.pid, self.roles.ROLE_COMBO_BOX, "224")
        self.desktop.key("ctrl+a")
        self.desktop.type("80")
        self.wait_label(program, "659", RESULT)
        self.retype(program, window, "Movie Length", "90")
        self.wait_label(program, "653", RESULT)
        self.screenshot(window, "hd-space-calc")

        self.close_main(program)
        lines = self.settings().split(b"\r\n")
        # Lines 7 and 14 to 18: the length, the video option and bitrate, the audio option and
        # bitrate, and the video size.
        self.assertEqual([lines[6]] + lines[13:18], [b"90", b"1", b"1000", b"2", b"80", b"600"])

        program = self.start()
        main = self.open_main(program)
        self.open_hd(program, main)
        self.wait_label(program, "653", RESULT)
        self.assertEqual(self.field_text(program, "Movie Length"), "90")
        self.assertEqual(self.field_text(program, "Video size (MB)"), "600")
        self.assertEqual(self.field_text(program, "Video bitrate (kbps)"), "1000")
        self.assertIn(OTHER_AUDIO, self.other_audio(program, "80")[1])
        size = self.desktop.find(program.pid, self.roles.ROLE_RADIO_BUTTON, "Size (MB)")
        self.assertIn(self.roles.STATE_CHECKED, self.atspi.states(size))


if __name__ == "__main__":
    program_test.main(__doc__)
