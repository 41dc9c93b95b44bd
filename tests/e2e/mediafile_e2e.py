# SPDX-License-Identifier: GPL-3.0-or-later
"""A media file taken by the calculators on a real desktop: opened with Ctrl+O in the AVI
splitting window through the file dialog, and dragged onto the video bitrate window from a
stand-in for a file manager (a small Qt program that starts a real drag, which xdotool's pointer
carries over the X drag protocol). The file is made by ffmpeg, read by brevolt-calc beside the
program, and ffprobe says what the windows must show.

Usage: mediafile_e2e.py BREVOLT SCREENSHOT_DIR
"""

import json
import math
import os
import subprocess
import time

import harness
import program_test
import timeouts
from harness import wait_until
from program_test import ProgramTest

SPLIT_TITLE = "Brevolt : AVI Splitting Calc"
VIDEO_TITLE = "Brevolt : Video Bitrate Calc"
DIALOG_TITLE = "Open Media File"
MB = 1048576


def number_text(value, decimals):
    """A value rounded to at most `decimals` places, as the windows write a number."""
    text = f"{round(value, decimals):.{decimals}f}"
    return text.rstrip("0").rstrip(".") if "." in text else text


class MediaFileTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.movie = os.path.join(self.work, "movie.avi")
        # 20 s of MPEG-4 at 25 frames/s with MP3, keyframes only where forced.
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y",
                        "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25",
                        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "20",
                        "-c:v", "mpeg4", "-q:v", "4", "-g", "1000",
                        "-force_key_frames", "0,4,9,12", "-c:a", "libmp3lame", "-b:a", "128k",
                        self.movie], check=True, timeout=timeouts.seconds(60))
        self.facts = self.ffprobe()

    def ffprobe(self):
        """What ffprobe finds in the movie. Its frames are numbered by their time stamps, as an AVI
        numbers them, so that a frame the encoder left empty keeps its number."""
        found = json.loads(subprocess.run(
            ["ffprobe", "-v", "error", "-show_streams", "-show_packets", "-of", "json",
             self.movie], capture_output=True, text=True, check=True,
             timeout=timeouts.seconds(60)).stdout)
        video = next(s for s in found["streams"] if s["codec_type"] == "video")
        audio = next(s for s in found["streams"] if s["codec_type"] == "audio")
        packets = [p for p in found["packets"] if p["stream_index"] == video["index"]]
        keyframes = [int(p["pts"]) for p in packets if "K" in p["flags"]]
        numerator, denominator = video["r_frame_rate"].split("/")
        return {"frames": int(video["nb_frames"]), "rate": int(numerator) / int(denominator),
                "keyframes": keyframes,
                "duration": float(video["duration"]), "audio": float(audio["bit_rate"]),
                "size": os.path.getsize(self.movie)}

    def open_window(self, program, button, title):
        main = self.open_main(program)
        self.click(program, main, button)
        return self.desktop.wait_window(program.pid, title)

    def copied_working(self, program, window, field):
        """The working of a result, copied from its menu, which the menu key opens on its second
        press."""
        self.desktop.activate(window.id)
        self.desktop.click_control(program.pid, self.roles.ROLE_TEXT, field)
        self.desktop.key("Menu")
        time.sleep(timeouts.seconds(0.5))
        self.desktop.key("Menu")
        time.sleep(timeouts.seconds(0.5))
        self.desktop.key("Up", "Return")
        return wait_until(lambda: self.desktop.run(["xclip", "-selection", "clipboard", "-o"],
                                                   check=False).stdout, 10, "a copied working")

    def test_ctrl_o_opens_a_file_in_the_avi_splitting_window(self):
        program = self.start()
        window = self.open_window(program, "AVI Splitting Calc", SPLIT_TITLE)
        self.desktop.activate(window.id)
        self.desktop.click_control(program.pid, self.roles.ROLE_TEXT, "Segment 1 size (MB)")
        self.desktop.key("ctrl+o")
        dialog = self.desktop.wait_window(program.pid, DIALOG_TITLE)
        # The dialog starts in its file name field.
        self.desktop.type(self.movie)
        self.desktop.key("Return")
        self.desktop.wait_closed(program.pid, dialog.id)

        f = self.facts
        avi_size = number_text(f["size"] / MB, 3)
        wait_until(lambda: self.field_text(program, "AVI Size (MB)") == avi_size, 10,
                   f"the file's size, {avi_size} MB")
        self.assertEqual(self.field_text(program, "Total Frames"), str(f["frames"]))
        pal = self.desktop.find(program.pid, self.roles.ROLE_RADIO_BUTTON, "PAL")
        self.assertTrue(self.is_checked(pal), "PAL is not selected for a file of 25 frames/s")
        # The widest stretch without a keyframe, the last to the end counted, in whole seconds of
        # the window's whole frames per second.
        marks = f["keyframes"] + [f["frames"]]
        widest = max(b - a for a, b in zip(marks, marks[1:]))
        interval = math.ceil(widest / round(f["rate"]))
        self.assertEqual(self.field_text(program, "Keyframe every (sec)"), str(interval))

        # Half the file for the first segment: the cut falls back to the file's own keyframe.
        self.retype(program, window, "Segment 1 size (MB)", number_text(f["size"] / MB / 2, 3))
        cut = int(wait_until(lambda: self.field_text(program, "Segment 1 second selection start"),
                             5, "the first cut"))
        keyframe = max(k for k in f["keyframes"] if k <= cut)
        working = self.copied_working(program, window, "Segment 1 second selection start")
        seconds = number_text(keyframe / f["rate"], 2)
        self.assertIn(f"On the file's keyframes, segment 2 starts at {seconds} s", working)
        self.assertIn(f"{keyframe:,} frames", working)
        self.assertIn("Segment 1 on the file's keyframes:", working)
        self.screenshot(window, "avi-splitting-calc-from-a-file")

        self.close_main(program)
        lines = self.settings().split(b"\r\n")
        # Lines 7, 8, 21 and 24: the length in minutes, the system, the AVI size and the interval.
        self.assertAlmostEqual(float(lines[6]), f["frames"] / 25 / 60, places=9)
        self.assertEqual([lines[7], lines[20], lines[23]],
                         [b"0", avi_size.encode(), str(interval).encode()])

    def test_a_file_dropped_on_the_video_bitrate_window_fills_it(self):
        program = self.start()
        window = self.open_window(program, "Video Bitrate Calc", VIDEO_TITLE)
        source_path = os.environ["BREVOLT_E2E_DRAG_SOURCE"]
        log = os.path.join(self.screenshot_dir, "logs", "drag-source.log")
        source = self.desktop.launch([source_path, self.movie], self.work, log)
        self.addCleanup(source.stop)
        stand_in = self.desktop.wait_window(source.pid, "Drag source")
        # Apart from the calculator, in the screen's bottom right corner.
        width, height = harness.SCREEN_SIZE
        self.desktop.run(["xdotool", "windowmove", "--sync", str(stand_in.id),
                          str(width - stand_in.width - 40), str(height - stand_in.height - 40)])
        stand_in = self.desktop.window(stand_in.id)

        extra = self.desktop.find(program.pid, self.roles.ROLE_TEXT,
                                  "Extra space for other material (MB)")
        x, y, w, h = self.atspi.extents(extra)
        start = (stand_in.x + stand_in.width // 2, stand_in.y + stand_in.height // 2)
        end = (x + w // 2, y + h // 2)
        self.desktop.run(["xdotool", "mousemove", "--sync", *map(str, start), "mousedown", "1"])
        for step in range(1, 21):
            self.desktop.run(["xdotool", "mousemove", "--sync",
                              str(start[0] + (end[0] - start[0]) * step // 20),
                              str(start[1] + (end[1] - start[1]) * step // 20)])
            time.sleep(timeouts.seconds(0.05))
        time.sleep(timeouts.seconds(0.3))
        self.desktop.run(["xdotool", "mouseup", "1"])

        f = self.facts
        length = number_text(f["duration"] / 60, 5)
        wait_until(lambda: self.field_text(program, "Movie Length (Mins)") == length, 10,
                   f"the file's length, {length} minutes")
        # One audio track: its bits per second in the window's kbps of 1,024 bits. An editable
        # list is named by its text; its label names it through their relation.
        audio = self.desktop.find(program.pid, self.roles.ROLE_COMBO_BOX,
                                  number_text(f["audio"] / 1024, 3))
        labels = [relation.getTarget(i).name for relation in audio.getRelationSet()
                  if relation.getRelationType() == self.roles.RELATION_LABELLED_BY
                  for i in range(relation.getNTargets())]
        self.assertIn("Audio Bitrate (kbps) :", labels)
        self.assertEqual(self.field_text(program, "Extra space for other material (MB)"), "0",
                         "the field took the file's name as text")
        wait_until(lambda: "copied" in source.log(), 5, "the drag ended as a copy")
        source.stop()
        self.desktop.wait_closed(source.pid, stand_in.id)
        self.screenshot(window, "video-bitrate-calc-from-a-dropped-file")
        self.close_main(program)


if __name__ == "__main__":
    program_test.main(__doc__)
