# SPDX-License-Identifier: GPL-3.0-or-later
"""The program started as the desktop menu starts it, and as a shell starts it.

Usage: desktop_e2e.py DESKTOP_FILE BREVOLT SCREENSHOT_DIR
The command is the desktop file's Exec line, looked up first in the folder of BREVOLT: the build
tree's program with the source's desktop file, or /usr/bin/brevolt with the installed one. A menu
starts programs in the home folder; the settings file must land in $XDG_CONFIG_HOME/brevolt.
"""

import configparser
import os
import shlex
import shutil
import stat
import sys

import program_test
from program_test import SETTINGS_FILE, ProgramTest

desktop_file = None


def menu_command():
    """The Exec line of the desktop file as an argument list, without its field codes."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(desktop_file)
    return [word for word in shlex.split(entry["Desktop Entry"]["Exec"])
            if not word.startswith("%")]


class DesktopStartTest(ProgramTest):
    def setUp(self):
        super().setUp()
        env = self.desktop.env
        self.home = env["HOME"]
        self.config = os.path.join(env["XDG_CONFIG_HOME"], "brevolt")
        self.addCleanup(shutil.rmtree, env["XDG_CONFIG_HOME"], ignore_errors=True)
        self.addCleanup(self.remove_settings, self.home)
        self.addCleanup(env.__setitem__, "PATH", env["PATH"])
        env["PATH"] = os.path.dirname(self.program_path) + os.pathsep + env["PATH"]

    @staticmethod
    def remove_settings(folder):
        path = os.path.join(folder, SETTINGS_FILE)
        if os.path.exists(path):
            os.remove(path)

    def run_once(self, argv, cwd):
        """Starts the program, waits for its main window and closes it again."""
        log = os.path.join(self.screenshot_dir, "logs", f"{self.id().split('.')[-1]}.log")
        os.makedirs(os.path.dirname(log), exist_ok=True)
        program = self.desktop.launch(argv, cwd, log)
        self.addCleanup(program.stop)
        self.open_main(program)
        self.close_main(program)

    def assert_settings_file(self, folder):
        with open(os.path.join(folder, SETTINGS_FILE), "rb") as file:
            self.assertEqual(file.read().count(b"\r\n"), 25)

    def test_the_menu_entry_keeps_the_settings_in_the_configuration_folder(self):
        self.assertFalse(os.path.exists(self.desktop.env["XDG_CONFIG_HOME"]))
        self.run_once(menu_command(), self.home)
        self.assert_settings_file(self.config)
        self.assertFalse(os.path.exists(os.path.join(self.home, SETTINGS_FILE)))
        for folder in (self.desktop.env["XDG_CONFIG_HOME"], self.config):
            self.assertEqual(stat.S_IMODE(os.stat(folder).st_mode), 0o700, folder)

    def test_from_a_shell_it_keeps_the_current_directory_whatever_the_arguments(self):
        self.run_once([menu_command()[0], "--no-such-option", "file.avi"], self.work)
        self.assert_settings_file(self.work)
        self.assertFalse(os.path.exists(self.config))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    desktop_file = os.path.abspath(sys.argv.pop(1))
    program_test.main(__doc__)
