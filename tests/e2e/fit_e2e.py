# SPDX-License-Identifier: GPL-3.0-or-later
"""The fit to size calculator as a person uses it: opened from the main window, typed into until
the target is too small, its fields found in Brevolt-fit.ini once the main window is closed; and
opened with a video named on the command line, as a file manager opens it, filled from the file.

Usage: fit_e2e.py BREVOLT SCREENSHOT_DIR
"""

import os
import subprocess
import tempfile

import program_test
import timeouts
from harness import wait_until
from program_test import ProgramTest

TITLE = "Brevolt : Fit to Size"
RESULT = "Video Bitrate (kbit/s)"
FIT_FILE = "Brevolt-fit.ini"


class FitTest(ProgramTest):
    def open_fit(self, program, main):
        self.click(program, main, "Fit to Size")
        return self.desktop.wait_window(program.pid, TITLE)

    def labels_starting(self, program, words):
        """The names of the program's showing labels that start with the words."""
        found = []

        def walk(node, depth=0):
            if node is None or depth > 40:
                return
            try:
                if (node.getRole() == self.roles.ROLE_LABEL and node.name.startswith(words)
                        and self.roles.STATE_SHOWING in self.atspi.states(node)):
                    found.append(node.name)
                children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            except Exception:
                return
            for child in children:
                walk(child, depth + 1)

        app = self.atspi.application(program.pid)
        if app is not None:
            app.clear_cache()
            walk(app)
        return found

    def enter(self, program, window, name, text):
        """Types the text over the field's, and waits until the field holds it."""
        self.retype(program, window, name, text)
        wait_until(lambda: self.field_text(program, name) == text, 5, f"{name} holding {text!r}")

    def bitrate(self, program, other_than=None):
        """The bitrate shown, once it is a number above 0 (and other than the one given)."""
        def shown():
            text = self.field_text(program, RESULT)
            if not text.isdigit() or int(text) == 0 or int(text) == other_than:
                return None
            return int(text)
        return wait_until(shown, 5, "a video bitrate")

    def test_typed_values_compute_refuse_and_are_kept(self):
        program = self.start()
        main = self.open_main(program)
        window = self.open_fit(program, main)
        first = self.bitrate(program)
        self.enter(program, window, "Hours", "1")
        self.enter(program, window, "Minutes", "30")
        self.enter(program, window, "Seconds", "0")
        long_film = self.bitrate(program, other_than=first)
        self.enter(program, window, "Minutes", "0")
        self.assertGreater(self.bitrate(program, other_than=long_film), long_film)
        self.screenshot(window, "fit-to-size")

        # Ten megabytes cannot hold an hour of video beside its audio.
        self.enter(program, window, "Size", "10")
        self.desktop.click_control(program.pid, self.roles.ROLE_COMBO_BOX, "GB")
        self.desktop.key("ctrl+a")
        self.desktop.type("MB")
        refusal = wait_until(
            lambda: self.labels_starting(program, "The audio, subtitles and container overhead"), 5,
            "the reason it does not fit")
        self.assertEqual(len(refusal), 1, refusal)
        self.screenshot(window, "fit-to-size-refused")

        self.close_main(program)
        with open(os.path.join(self.work, FIT_FILE)) as file:
            lines = file.read().splitlines()
        for line in ("target=custom", "size=10", "unit=MB", "seconds=3600"):
            self.assertIn(line, lines)

    def test_a_video_named_on_the_command_line_fills_the_window(self):
        video = os.path.join(tempfile.mkdtemp(dir=self.work), "clip.mkv")
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y",
                        "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25",
                        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "4",
                        "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-b:a", "96k",
                        video], check=True, timeout=timeouts.seconds(60))
        self.launches = getattr(self, "launches", 0) + 1
        log = os.path.join(self.screenshot_dir, "logs", f"file-{self.launches}.log")
        os.makedirs(os.path.dirname(log), exist_ok=True)
        self.captions = tempfile.mkdtemp(prefix="captions-", dir=self.desktop.root)
        # Named relative to where the program is started, as a shell user names it.
        program = self.desktop.launch([self.program_path, os.path.relpath(video, self.work)],
                                      self.work, log, {"BREVOLT_CAPTION_REPORT": self.captions})
        self.addCleanup(program.stop)
        self.open_main(program)
        window = self.desktop.wait_window(program.pid, TITLE)
        wait_until(lambda: self.field_text(program, "Width (pixels)") == "320", 10,
                   "the file's width")
        self.assertEqual(self.field_text(program, "Height (pixels)"), "240")
        self.assertEqual(self.field_text(program, "Frames/s"), "25")
        self.assertEqual(self.field_text(program, "Hours"), "0")
        self.assertEqual(self.field_text(program, "Minutes"), "0")
        self.assertEqual(float(self.field_text(program, "Seconds")), 4)
        self.desktop.find(program.pid, self.roles.ROLE_COMBO_BOX, "copy")
        self.bitrate(program)
        self.screenshot(window, "fit-to-size-file")
        self.close_main(program)


if __name__ == "__main__":
    program_test.main(__doc__)
