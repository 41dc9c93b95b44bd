# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a person meets it: the splash, the main window, its settings file and the
calculators it opens.

Usage: shell_e2e.py BREVOLT SCREENSHOT_DIR
Each test starts the real program in an empty directory of its own on a private X desktop,
operates it with real mouse clicks and key presses, and reads its state through accessibility.
"""

import os
import re
import shutil
import tempfile
import time

import harness
import program_test
from harness import wait_until
from program_test import MAIN_TITLE, SAVE_ON_EXIT, ProgramTest

DEFAULT_SETTINGS = (b"0\r\n0\r\n400\r\n1\r\n1\r\n1\r\n100\r\n0\r\n1\r\n128\r\n1\r\n650\r\n0\r\n"
                    b"0\r\n910\r\n0\r\n224\r\n550\r\n650\r\n0\r\n1300\r\n650\r\n650\r\n10\r\n"
                    b"1024\r\n")
# Twenty-five values unlike the defaults; line 9 (Save Settings On Exit) is given separately.
OWN_VALUES = ["5", "1", "250", "2", "1", "3", "97.5", "1", None, "192", "2", "700", "10", "1",
              "1200", "1", "256", "600", "680", "3", "1400", "720", "640", "6", "2048"]
CALCULATORS = ["Video Bitrate Calc", "HD Space Calc", "Audio Bitrate Calc", "AVI Splitting Calc",
               "Fit to Size", "Quick Converter"]
SERVICES = ["Windows Calculator", "About...", "Quindel's Website", "Save Settings",
            "Load Defaults"]
NO_CALCULATOR_TIP = ("No desktop calculator is installed: looked for gnome-calculator, kcalc, "
                     "qalculate-qt, qalculate-gtk, galculator, mate-calc, xcalc and calc.")
OLD_DATE = 978307200  # 1 January 2001
OPEN_UPDATE_PAGE = ("Open the update page in your browser: "
                    "https://www.example.org/brevolt/update.html")


def own_settings(save_on_exit, line_end):
    """The own values as a settings file, with the check box's line and the line ends given."""
    values = [save_on_exit if value is None else value for value in OWN_VALUES]
    return "".join(value + line_end for value in values).encode()


class ShellTest(ProgramTest):
    def program_path_with(self, *programs):
        """A PATH that holds only the named programs, each doing nothing."""
        path = tempfile.mkdtemp(prefix="brevolt-path-")
        self.addCleanup(shutil.rmtree, path, ignore_errors=True)
        for name in programs:
            script = os.path.join(path, name)
            with open(script, "w") as file:
                file.write("#!/bin/sh\n")
            os.chmod(script, 0o755)
        return path

    def test_splash_gives_way_to_the_main_window_after_two_seconds(self):
        program = self.start()
        splash = self.wait_splash(program)
        shown = time.monotonic()
        self.assertIn('"brevolt"', self.desktop.window_class(splash.id).lower())
        self.assertEqual(self.desktop.frame_extents(splash.id), (0, 0, 0, 0),
                         "the splash has a frame")
        screen_width, screen_height = harness.SCREEN_SIZE
        self.assertAlmostEqual(splash.x + splash.width / 2, screen_width / 2, delta=2)
        self.assertAlmostEqual(splash.y + splash.height / 2, screen_height / 2, delta=2)
        frame = self.desktop.find(program.pid, self.roles.ROLE_FILLER, "")
        self.assertEqual(self.atspi.extents(frame)[2:], (splash.width, splash.height))
        # The splash is its picture alone, without a title or a caption.
        self.screenshot(splash, "splash", captions=False)
        # The picture leaves a strip at the bottom, where the black of the window shows.
        bottom = self.desktop.pixel(os.path.join(self.screenshot_dir, "splash.png"),
                               splash.width // 2, splash.height - 1)
        self.assertEqual(bottom, (0, 0, 0))

        main = self.desktop.wait_window(program.pid, MAIN_TITLE, timeout=5)
        waited = time.monotonic() - shown
        self.assertGreater(waited, 1.5, "the main window came before the splash's two seconds")
        self.assertNotIn(splash.id, [w.id for w in self.desktop.windows(program.pid)])
        self.save_on_exit(program)
        self.screenshot(main, "main-window")
        self.assertEqual(self.settings(), DEFAULT_SETTINGS)

    def test_key_press_on_the_splash_skips_the_wait(self):
        program = self.start()
        splash = self.wait_splash(program)
        shown = time.monotonic()
        wait_until(lambda: self.desktop.active_window() == splash.id, 1, "active splash")
        self.desktop.key("x")
        self.desktop.wait_window(program.pid, MAIN_TITLE, timeout=5)
        self.assertLess(time.monotonic() - shown, 1.5, "the key press did not close the splash")

    def test_click_on_the_splash_picture_skips_the_wait(self):
        program = self.start()
        self.wait_splash(program)
        shown = time.monotonic()
        self.desktop.click_control(program.pid, self.roles.ROLE_IMAGE, "Brevolt", timeout=1)
        self.desktop.wait_window(program.pid, MAIN_TITLE, timeout=5)
        self.assertLess(time.monotonic() - shown, 1.5, "the click did not close the splash")

    def test_every_main_window_button_is_enabled_and_leads_somewhere(self):
        program = self.start(env={"PATH": self.program_path_with("xcalc")})
        main = self.open_main(program)
        for name in SERVICES:
            with self.subTest(button=name):
                button = self.desktop.find(program.pid, self.roles.ROLE_PUSH_BUTTON, name)
                self.assertTrue(self.enabled(button))
        self.assertTrue(self.is_checked(self.save_on_exit(program)))
        for name in CALCULATORS:
            with self.subTest(calculator=name):
                button = self.desktop.find(program.pid, self.roles.ROLE_PUSH_BUTTON, name)
                self.assertTrue(self.enabled(button))
                before = {w.id for w in self.desktop.windows(program.pid)}
                self.click(program, main, name)
                opened = wait_until(lambda: [w for w in self.desktop.windows(program.pid)
                                             if w.id not in before], 5, f"window of {name!r}")
                for window in opened:
                    self.screenshot(window, re.sub(r"[^a-z0-9]+", "-", window.name.lower()))
                    self.desktop.close_window_id(window.id)
                    self.desktop.wait_closed(program.pid, window.id)

    def test_windows_calculator_without_a_desktop_calculator_is_disabled_and_says_why(self):
        program = self.start(env={"PATH": self.program_path_with()})
        self.open_main(program)
        button = self.desktop.find(program.pid, self.roles.ROLE_PUSH_BUTTON, "Windows Calculator")
        self.assertFalse(self.enabled(button))
        self.assertEqual(button.description, NO_CALCULATOR_TIP)

    def test_save_on_exit_decides_whether_closing_writes_the_file(self):
        # Unchecked: closing leaves whatever is on disk alone.
        program = self.start()
        main = self.open_main(program)
        self.assertEqual(self.settings(), DEFAULT_SETTINGS)
        self.click(program, main, SAVE_ON_EXIT, self.toggle_roles())
        toggle = self.save_on_exit(program)
        wait_until(lambda: not self.is_checked(toggle), 5, "unchecked Save Settings On Exit")
        # Line feeds alone are read as well, but a rewrite would end every line with CR LF.
        edited = own_settings("1", "\n")
        self.write_settings(edited)
        self.close_main(program)
        self.assertEqual(self.settings(), edited)

        # The file checks the box again; it is loaded as it is, and closing rewrites it.
        program = self.start()
        self.open_main(program)
        self.assertTrue(self.is_checked(self.save_on_exit(program)))
        self.assertEqual(self.settings(), edited)
        self.close_main(program)
        self.assertEqual(self.settings(), own_settings("1", "\r\n"))

    def test_save_settings_writes_the_file_at_once(self):
        self.write_settings(own_settings("0", "\n"))
        program = self.start()
        main = self.open_main(program)
        self.assertFalse(self.is_checked(self.save_on_exit(program)))
        self.click(program, main, "Save Settings")
        wait_until(lambda: self.settings() == own_settings("0", "\r\n"), 5, "saved settings")

    def test_a_save_that_cannot_happen_says_why_and_the_exit_offers_to_retry(self):
        self.write_settings(own_settings("1", "\r\n"))
        os.utime(self.settings_path, (OLD_DATE, OLD_DATE))
        program = self.start()
        main = self.open_main(program)
        in_the_way = os.path.join(self.work, "Brevolt2.ini.tmp")
        os.mkdir(in_the_way)

        self.click(program, main, "Save Settings")
        message = self.desktop.wait_window(program.pid, "Settings Not Saved")
        self.screenshot(message, "settings-not-saved")
        self.click(program, message, "OK")
        wait_until(lambda: "Settings Not Saved" not in
                   [w.name for w in self.desktop.windows(program.pid)], 5, "the message closed")

        self.desktop.close_window(MAIN_TITLE)
        question = self.desktop.wait_window(program.pid, "Settings Not Saved")
        self.assertEqual(os.stat(self.settings_path).st_mtime, OLD_DATE)
        os.rmdir(in_the_way)
        self.click(program, question, "Retry")
        self.assertEqual(program.wait_exit(15), 0, program.log())
        self.assertGreater(os.stat(self.settings_path).st_mtime, OLD_DATE)
        self.assertEqual(self.settings(), own_settings("1", "\r\n"))
        self.assertIn("brevolt: The settings could not be saved in " + self.settings_path,
                      program.log())

    def test_a_file_of_another_length_is_replaced_by_the_defaults(self):
        self.write_settings(own_settings("1", "\r\n") + b"7\r\n")
        program = self.start()
        self.open_main(program)
        self.assertEqual(self.settings(), DEFAULT_SETTINGS)

    def test_load_defaults_asks_first(self):
        self.write_settings(own_settings("0", "\r\n"))
        program = self.start()
        main = self.open_main(program)

        self.click(program, main, "Load Defaults")
        dialog = self.desktop.wait_window(program.pid, "Load Default Settings")
        self.desktop.find(program.pid, self.roles.ROLE_LABEL, "Are you sure?")
        self.assert_dialog_of(dialog, main)
        # Escape answers No.
        self.desktop.activate(dialog.id)
        self.desktop.key("Escape")
        self.desktop.wait_closed(program.pid, dialog.id)
        self.assertEqual(self.settings(), own_settings("0", "\r\n"))

        self.click(program, main, "Load Defaults")
        dialog = self.desktop.wait_window(program.pid, "Load Default Settings")
        self.click(program, dialog, "No")
        self.desktop.wait_closed(program.pid, dialog.id)
        self.assertEqual(self.settings(), own_settings("0", "\r\n"))
        self.assertFalse(self.is_checked(self.save_on_exit(program)))

        self.click(program, main, "Load Defaults")
        dialog = self.desktop.wait_window(program.pid, "Load Default Settings")
        self.screenshot(dialog, "load-default-settings")
        self.click(program, dialog, "Yes")
        wait_until(lambda: self.settings() == DEFAULT_SETTINGS, 5, "default settings file")
        self.desktop.wait_closed(program.pid, dialog.id)
        toggle = self.save_on_exit(program)
        wait_until(lambda: self.is_checked(toggle), 5, "checked Save Settings On Exit")
        self.assertTrue(program.running())

    def test_closing_the_main_window_ends_the_program_with_every_window(self):
        program = self.start()
        main = self.open_main(program)
        self.click(program, main, "About...")
        about = self.desktop.wait_window(program.pid, "About Calculator")
        self.screenshot(about, "about-calculator")
        self.click(program, about, "Check For Updates")
        panel = self.desktop.wait_window(program.pid, "Brevolt : Web Update Panel", timeout=15)
        # Chromium's sandbox cannot start as root, and the panel shows no page without it: it
        # offers the page's address to the user's browser instead.
        if os.geteuid() == 0:
            page = self.desktop.find(program.pid, self.roles.ROLE_LABEL, "Update page")
            self.assertEqual(page.description, OPEN_UPDATE_PAGE)
        else:
            self.assertIsNone(self.atspi.lookup(program.pid, self.roles.ROLE_LABEL, "Update page"))
            # Time for the page to fail to load, so that the picture shows how that looks.
            time.sleep(2)
        self.screenshot(panel, "web-update-panel")
        # Closing saves even settings that did not change: an old date shows that it did.
        os.utime(self.settings_path, (OLD_DATE, OLD_DATE))
        self.close_main(program)
        self.assertGreater(os.stat(self.settings_path).st_mtime, OLD_DATE)
        self.assertEqual(self.settings(), DEFAULT_SETTINGS)

    def test_programs_started_after_the_update_panel_keep_their_sandbox(self):
        # A calculator of our own, first on the PATH, that writes down the environment it gets.
        tools = tempfile.mkdtemp(prefix="brevolt-tools-")
        self.addCleanup(shutil.rmtree, tools, ignore_errors=True)
        seen = os.path.join(tools, "environment")
        calculator = os.path.join(tools, "gnome-calculator")
        with open(calculator, "w") as script:
            script.write(f"#!/bin/sh\nenv > '{seen}.part' && mv '{seen}.part' '{seen}'\n")
        os.chmod(calculator, 0o755)
        program = self.start({"PATH": tools + os.pathsep + os.environ["PATH"]})
        main = self.open_main(program)
        self.click(program, main, "About...")
        about = self.desktop.wait_window(program.pid, "About Calculator")
        self.click(program, about, "Check For Updates")
        self.desktop.wait_window(program.pid, "Brevolt : Web Update Panel", timeout=15)

        self.click(program, main, "Windows Calculator")
        wait_until(lambda: os.path.exists(seen), 10, "the calculator's environment")
        with open(seen) as environment:
            names = {line.split("=", 1)[0] for line in environment}
        self.assertEqual("QTWEBENGINE_DISABLE_SANDBOX" in names,
                         "QTWEBENGINE_DISABLE_SANDBOX" in os.environ)
        self.assertTrue(program.running())

    def test_calculators_compute_as_typed_and_their_values_are_saved(self):
        program = self.start()
        main = self.open_main(program)

        self.click(program, main, "Video Bitrate Calc")
        video = self.desktop.wait_window(program.pid, "Brevolt : Video Bitrate Calc")
        wait_until(lambda: self.field_text(program, "Estimated Video Bitrate") == "759", 5,
                   "video bitrate of the defaults")
        self.retype(program, video, "Movie Length (Mins)", "90")
        wait_until(lambda: self.field_text(program, "Estimated Video Bitrate") == "858", 5,
                   "video bitrate of 90 minutes")
        self.assertEqual(self.field_text(program, "Minutes"), "30")
        self.retype(program, video, "Extra space for other material (MB)", "50")
        wait_until(lambda: self.field_text(program, "Estimated Video Bitrate") == "782", 5,
                   "video bitrate with extra space")
        self.screenshot(video, "video-bitrate-calc")

        # The Advanced dialog belongs to the window whose button opened it; Escape closes it as
        # its close box does, and the result stays as it was.
        self.click(program, video, "Advanced")
        advanced = self.desktop.wait_window(program.pid, "Advanced")
        self.screenshot(advanced, "advanced")
        self.assert_dialog_of(advanced, video)
        self.desktop.activate(advanced.id)
        self.desktop.key("Escape")
        self.desktop.wait_closed(program.pid, advanced.id)
        self.assertEqual(self.field_text(program, "Estimated Video Bitrate"), "782")

        self.click(program, main, "Audio Bitrate Calc")
        audio = self.desktop.wait_window(program.pid, "Brevolt : Audio Bitrate Calc")
        # The movie length typed in the video calculator carries over.
        self.assertEqual(self.field_text(program, "Movie Length (min)"), "90")
        self.retype(program, audio, "Video Only AVI Size (MB)", "500")
        wait_until(lambda: self.field_text(program, "Resulting Bitrate") == "228", 5,
                   "audio bitrate")
        self.screenshot(audio, "audio-bitrate-calc")

        self.close_main(program)
        lines = self.settings().split(b"\r\n")
        self.assertEqual((lines[6], lines[12], lines[17]), (b"90", b"50", b"500"))


if __name__ == "__main__":
    program_test.main(__doc__)
