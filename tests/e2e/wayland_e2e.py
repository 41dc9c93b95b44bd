# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under Wayland: a headless Weston compositor of its own, Qt's Wayland platform,
every window opened, a key that changes a result and the settings saved when the main window
closes. A headless compositor has no keyboard or pointer, so the test-only driver plugin, loaded
through QT_QPA_GENERIC_PLUGINS, clicks and types into the widgets with QTest's synthetic events as
the test asks it over a local socket. Weston and everything else started here are stopped again
however the test ends.

Usage: wayland_e2e.py BREVOLT LOG_DIR
"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import unittest

import harness
import timeouts
from harness import Desktop, wait_until

SOCKET = "brevolt-e2e"
MAIN_TITLE = "Brevolt (release 4)"
SETTINGS_FILE = "Brevolt2.ini"
# The main window's button of each calculator, and the title of the window it opens.
CALCULATORS = [
    ("VideoBC", "Brevolt : Video Bitrate Calc"),
    ("HDC", "Brevolt : HD Space Calc"),
    ("AudioBC", "Brevolt : Audio Bitrate Calc"),
    ("AVISplitC", "Brevolt : AVI Splitting Calc"),
    ("QuickCon", "Brevolt : Quick Convert"),
]
VIDEO_TITLE = CALCULATORS[0][1]
ADVANCED_TITLE = "Advanced"
ABOUT_TITLE = "About Calculator"


class WaylandDesktop(Desktop):
    """A headless Weston compositor with a session bus, in a runtime folder of its own."""

    def start(self):
        self.root = tempfile.mkdtemp(prefix="brevolt-wayland-")
        home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        os.mkdir(home)
        os.mkdir(self.runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI_", "WAYLAND_", "XDG_", "QT_", "SESSION_"))
               and k not in ("DISPLAY", "XAUTHORITY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        env.update(HOME=home, XDG_RUNTIME_DIR=self.runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland",
                   # Qt's own Wayland input method works through the compositor's keyboard, which
                   # a headless compositor has none of: the plain compose input method instead.
                   QT_IM_MODULE="compose")
        if harness.PLUGINS:
            env.update(QT_PLUGIN_PATH=harness.PLUGINS, QT_QPA_GENERIC_PLUGINS="brevoltdriver")
        self.env = env
        self._start_session_bus()
        self._start_compositor()

    def _start_compositor(self):
        log = open(os.path.join(self.root, "weston.log"), "wb")
        self._spawn(["weston", "--backend=headless-backend.so", f"--socket={SOCKET}",
                     "--width=1280", "--height=1024", "--idle-time=0"],
                    stdout=log, stderr=subprocess.STDOUT)
        log.close()
        wait_until(lambda: os.path.exists(os.path.join(self.runtime, SOCKET)), 10,
                   "Weston's socket")


class Driver:
    """The driver plugin inside the program, asked one request at a time."""

    def __init__(self, path, timeout=10):
        self.connection = wait_until(lambda: self._connect(path), timeout, "the driver's socket")
        self.connection.settimeout(timeouts.seconds(20))
        self.replies = self.connection.makefile("rb")

    @staticmethod
    def _connect(path):
        if not os.path.exists(path):
            return None
        connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            connection.connect(path)
        except OSError:
            connection.close()
            return None
        return connection

    def close(self):
        self.replies.close()
        self.connection.close()

    def ask(self, *request):
        self.connection.sendall(json.dumps(request).encode() + b"\n")
        answer = json.loads(self.replies.readline())
        if not answer["ok"]:
            raise AssertionError(f"{request}: {answer['error']}")
        return answer["value"]

    def window(self, title):
        return next((w for w in self.ask("windows") if w["title"] == title), None)

    def wait_window(self, title, timeout=10):
        """The window with this title, once the compositor shows it."""
        return wait_until(lambda: (w := self.window(title)) and w["exposed"] and w, timeout,
                          f"window titled {title!r} shown")

    def wait_text(self, title, name, text, timeout=5):
        wait_until(lambda: self.ask("text", title, name) == text, timeout,
                   f"{text!r} in {name} of {title!r}")


class WaylandTest(unittest.TestCase):
    desktop = None
    program_path = None
    log_dir = None

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="brevolt-wayland-work-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        if not harness.PLUGINS:
            raise RuntimeError("BREVOLT_E2E_PLUGINS does not name the driver plugin's folder; "
                               "run the end-to-end tests through ctest")

    def start(self):
        path = os.path.join(self.desktop.root, "driver")
        program = self.desktop.launch([self.program_path], self.work,
                                      os.path.join(self.log_dir, "wayland.log"),
                                      {"BREVOLT_DRIVER": path})
        self.addCleanup(program.stop)
        driver = Driver(path)
        self.addCleanup(driver.close)
        return program, driver

    def test_every_window_opens_a_key_computes_and_the_settings_are_saved(self):
        program, driver = self.start()
        self.assertEqual(driver.ask("platform"), "wayland")
        driver.wait_window(MAIN_TITLE)

        for button, title in CALCULATORS:
            with self.subTest(window=title):
                driver.ask("click", MAIN_TITLE, button)
                driver.wait_window(title)

        driver.wait_text(VIDEO_TITLE, "Result", "759")
        driver.ask("type", VIDEO_TITLE, "MLength", "90")
        driver.wait_text(VIDEO_TITLE, "Result", "858")
        self.assertEqual(driver.ask("text", VIDEO_TITLE, "Time2"), "30")

        # A dialog has its opener as its transient parent, which Wayland needs to keep it above.
        driver.ask("click", VIDEO_TITLE, "AdvancedButton")
        self.assertEqual(driver.wait_window(ADVANCED_TITLE)["transientParent"], VIDEO_TITLE)
        driver.ask("close", ADVANCED_TITLE)
        wait_until(lambda: driver.window(ADVANCED_TITLE) is None, 5, "the dialog closed")

        driver.ask("click", MAIN_TITLE, "About")
        driver.wait_window(ABOUT_TITLE)

        driver.ask("close", MAIN_TITLE)
        self.assertEqual(program.wait_exit(15), 0, program.log())
        with open(os.path.join(self.work, SETTINGS_FILE), "rb") as settings:
            lines = settings.read().split(b"\r\n")
        # Line 7: the movie length.
        self.assertEqual(lines[6], b"90")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    WaylandTest.program_path = os.path.abspath(sys.argv[1])
    WaylandTest.log_dir = os.path.abspath(sys.argv[2])
    os.makedirs(WaylandTest.log_dir, exist_ok=True)
    # A test run that is told to stop still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    with WaylandDesktop() as desktop:
        WaylandTest.desktop = desktop
        result = unittest.main(argv=sys.argv[:1], verbosity=2, exit=False).result
    sys.exit(not result.wasSuccessful())


if __name__ == "__main__":
    main()
