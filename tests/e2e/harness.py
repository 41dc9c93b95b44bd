# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real program on a private X desktop, as a person would.

A Desktop is an Xvfb display with openbox as its window manager, a session bus and an
accessibility bus of its own. Controls are found through AT-SPI (by role and name, with their
screen extents and states) and operated with real X input from xdotool. Everything started here
is stopped again when the Desktop closes, whatever happened in between.

The desktop's scale is BREVOLT_E2E_SCALE (1 unless set; 2 is a 200 % desktop, through Qt's own
QT_SCALE_FACTOR). When BREVOLT_E2E_PLUGINS names the folder of the test-only caption report
plugin, every program started here loads it: told a folder in BREVOLT_CAPTION_REPORT, it reports
there, window by window, each caption whose text does not fit its box.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import warnings
from dataclasses import dataclass

import timeouts

DISPLAY_NUMBERS = range(90, 121)
SCREEN_SIZE = (1280, 1024)
SCALE = float(os.environ.get("BREVOLT_E2E_SCALE", "1"))
PLUGINS = os.environ.get("BREVOLT_E2E_PLUGINS")


class Timeout(AssertionError):
    pass


def wait_until(predicate, timeout, what, interval=0.05):
    """Returns the first truthy value of predicate(), polling until timeout seconds, scaled for
    this machine, have passed."""
    patience = timeouts.seconds(timeout)
    deadline = time.monotonic() + patience
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Timeout(f"no {what} within {patience:g} s")
        time.sleep(interval)


def _stop_group(process, grace=3.0):
    """Ends a process started in a session of its own, and whatever it started in that session."""
    if process is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        # The session keeps its leader's id while any member lives, even once the leader is gone.
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=timeouts.seconds(grace))
        except subprocess.TimeoutExpired:
            pass
    if process.stdout:
        process.stdout.close()


def _read_line(stream, timeout):
    """One line from a child's pipe, or None when none comes within timeout seconds."""
    deadline = time.monotonic() + timeouts.seconds(timeout)
    data = b""
    fd = stream.fileno()
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return None
        ready, _, _ = select.select([fd], [], [], remaining)
        if not ready:
            return None
        chunk = os.read(fd, 1)
        if not chunk:
            return data.decode() or None
        data += chunk
    return data.decode().strip()


@dataclass(frozen=True)
class Window:
    id: int
    name: str
    x: int
    y: int
    width: int
    height: int


class Desktop:
    """A private X display with a window manager, a session bus and an accessibility bus."""

    def __init__(self):
        self.root = None
        self.env = None
        self.display = None
        self._processes = []
        self._atspi = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self.root = tempfile.mkdtemp(prefix="brevolt-e2e-")
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "runtime")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI_", "WAYLAND_", "XDG_", "QT_", "SESSION_"))
               and k not in ("DISPLAY", "XAUTHORITY")
               # The program speaks English unless a test asks for another language.
               and k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if SCALE != 1:
            env["QT_SCALE_FACTOR"] = f"{SCALE:g}"
        if PLUGINS:
            env.update(QT_PLUGIN_PATH=PLUGINS, QT_QPA_GENERIC_PLUGINS="brevoltcaptions")
        self.env = env
        self._start_display()
        self._start_session_bus()
        self._start_window_manager()
        self._start_accessibility_bus()

    def stop(self):
        self._atspi = None
        while self._processes:
            _stop_group(self._processes.pop())
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None

    def _spawn(self, argv, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        # Told to end when this process does, so that nothing outlives a test that was killed.
        kwargs.setdefault("env", self.env)
        # Found on this process's PATH, since the child's may hold no more than a test needs.
        process = subprocess.Popen([shutil.which("setpriv"), "--pdeathsig", "TERM", "--", *argv],
                                   stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    def _start_display(self):
        width, height = SCREEN_SIZE
        for number in DISPLAY_NUMBERS:
            if os.path.exists(f"/tmp/.X{number}-lock") or \
                    os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            read_end, write_end = os.pipe()
            server = self._spawn(["Xvfb", f":{number}", "-displayfd", str(write_end),
                                  "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                                  "-noreset"], pass_fds=(write_end,))
            os.close(write_end)
            with os.fdopen(read_end, "rb", buffering=0) as ready:
                announced = _read_line(ready, 10)
            if announced == str(number):
                self.display = f":{number}"
                self.env["DISPLAY"] = self.display
                return
            self._processes.remove(server)
            _stop_group(server)
        raise RuntimeError("no free X display number in "
                           f"{DISPLAY_NUMBERS.start}..{DISPLAY_NUMBERS.stop - 1}")

    def _start_session_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                           "--print-address=1"], stdout=subprocess.PIPE)
        address = _read_line(bus.stdout, 10)
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_window_manager(self):
        self._spawn(["openbox", "--sm-disable"])
        wait_until(lambda: self.run(["wmctrl", "-m"], check=False).returncode == 0, 10,
                   "window manager")

    def _start_accessibility_bus(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def registered():
            reply = self.run(["dbus-send", "--session", "--print-reply",
                              "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                             check=False)
            return "boolean true" in reply.stdout

        wait_until(registered, 10, "accessibility bus")

    def run(self, argv, check=True, timeout=20, text=True):
        """Runs a short command on this desktop and returns its completed process."""
        return subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=text, check=check,
                              timeout=timeouts.seconds(timeout))

    def launch(self, argv, cwd, log_path, env=None):
        """Starts a program in cwd on this desktop, with env added to the desktop's environment;
        its output goes to log_path."""
        return Program(self, argv, cwd, log_path, {**self.env, **(env or {})})

    # Windows, through the X server and the window manager.

    def windows(self, pid):
        """The visible top-level windows of a process, by its _NET_WM_PID."""
        found = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
        result = []
        for line in found.stdout.split():
            window = self.window(int(line))
            if window:
                result.append(window)
        return result

    def window(self, window_id):
        """The title and root-relative geometry of a window, or None once it is gone."""
        name = self.run(["xdotool", "getwindowname", str(window_id)], check=False)
        shape = self.run(["xdotool", "getwindowgeometry", "--shell", str(window_id)],
                         check=False)
        if name.returncode or shape.returncode:
            return None
        values = dict(line.split("=", 1) for line in shape.stdout.split() if "=" in line)
        return Window(window_id, name.stdout.rstrip("\n"), int(values["X"]), int(values["Y"]),
                      int(values["WIDTH"]), int(values["HEIGHT"]))

    def wait_window(self, pid, title, timeout=10):
        """The visible window of the process with exactly this title."""
        return wait_until(lambda: next((w for w in self.windows(pid) if w.name == title), None),
                          timeout, f"window titled {title!r}")

    def window_class(self, window_id):
        return self.run(["xprop", "-id", str(window_id), "WM_CLASS"]).stdout

    def frame_extents(self, window_id):
        """The window manager's frame around a window: left, right, top, bottom."""
        found = self.run(["xprop", "-id", str(window_id), "_NET_FRAME_EXTENTS"]).stdout
        if "=" not in found:
            return None
        return tuple(int(value) for value in found.split("=", 1)[1].split(","))

    def _property(self, window_id, name):
        found = self.run(["xprop", "-id", str(window_id), name], check=False).stdout
        return found.split("=", 1)[1] if "=" in found else ""

    def transient_for(self, window_id):
        """The window whose dialog this one is (WM_TRANSIENT_FOR), or None."""
        found = re.search(r"0x[0-9a-fA-F]+",
                          self.run(["xprop", "-id", str(window_id), "WM_TRANSIENT_FOR"],
                                   check=False).stdout)
        return int(found.group(0), 16) if found else None

    def window_types(self, window_id):
        """The window's kinds as it tells the window manager (_NET_WM_WINDOW_TYPE)."""
        return [name.strip() for name in self._property(window_id, "_NET_WM_WINDOW_TYPE").split(",")]

    def allowed_actions(self, window_id):
        """What the window manager lets the user do with the window (_NET_WM_ALLOWED_ACTIONS)."""
        return [name.strip()
                for name in self._property(window_id, "_NET_WM_ALLOWED_ACTIONS").split(",")]

    def motif_hints(self, window_id):
        """The functions and decorations the window asks of the window manager
        (_MOTIF_WM_HINTS), each as its bits; None where it asks for nothing in particular."""
        values = [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+",
                                                 self._property(window_id, "_MOTIF_WM_HINTS"))]
        if len(values) < 3:
            return None, None
        flags, functions, decorations = values[:3]
        return (functions if flags & 1 else None), (decorations if flags & 2 else None)

    def stacking(self):
        """The managed windows from the bottom of the stack to its top."""
        found = self.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
        return [int(value, 16) for value in re.findall(r"0x[0-9a-fA-F]+", found)]

    def active_window(self):
        active = self.run(["xdotool", "getactivewindow"], check=False)
        return int(active.stdout) if active.returncode == 0 and active.stdout.strip() else None

    def close_window(self, title):
        """Asks the window manager to close the window, as its close box does."""
        self.run(["wmctrl", "-F", "-c", title])

    def close_window_id(self, window_id):
        self.run(["wmctrl", "-i", "-c", hex(window_id)])

    def activate(self, window_id):
        """Brings the window to the front and gives it the focus, through the window manager."""
        self.run(["xdotool", "windowactivate", "--sync", str(window_id)], timeout=10)

    def wait_closed(self, pid, window_id, timeout=5):
        wait_until(lambda: window_id not in [w.id for w in self.windows(pid)], timeout,
                   f"closing of window {window_id}")

    def screenshot(self, window_id, path):
        """Keeps a picture of the window once it has settled: two captures a moment apart show
        the same pixels, so that a window still painting is not taken half drawn."""
        os.makedirs(os.path.dirname(path), exist_ok=True)

        def pixels():
            return self.run(["import", "-window", str(window_id), "rgb:-"], text=False).stdout

        last = pixels()

        def settled():
            nonlocal last
            time.sleep(0.1)
            now, last = last, pixels()
            return now == last
        wait_until(settled, 10, f"settled picture of window {window_id}")
        self.run(["import", "-window", str(window_id), path])

    @staticmethod
    def pixel(path, x, y):
        """The red, green and blue of one pixel of a picture file."""
        found = subprocess.run(["convert", path, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                               capture_output=True, text=True, check=True,
                               timeout=timeouts.seconds(20)).stdout
        colour = re.search(r"#([0-9A-Fa-f]{6})", found).group(1)
        return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))

    # Input, as real X events.

    def click(self, x, y):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])

    def key(self, *keys):
        self.run(["xdotool", "key", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "20", text])

    # Accessibility.

    @property
    def atspi(self):
        if self._atspi is None:
            self._atspi = Accessibility(self.env)
        return self._atspi

    def find(self, pid, role, name, timeout=10):
        return self.atspi.find(pid, role, name, timeout)

    def click_control(self, pid, role, name, timeout=10):
        """Clicks the middle of the control found by role and name."""
        control = self.find(pid, role, name, timeout)
        x, y, width, height = self.atspi.extents(control)
        self.click(x + width // 2, y + height // 2)
        return control


class Accessibility:
    """The AT-SPI tree of the desktop's programs, read through pyatspi."""

    def __init__(self, env):
        # libatspi finds the buses through the environment when it is first loaded.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = env[name]
        with warnings.catch_warnings():
            # gi's importer is older than this Python's import protocol, and says so.
            warnings.simplefilter("ignore", ImportWarning)
            import pyatspi
        self.pyatspi = pyatspi

    def application(self, pid):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        return None

    def _search(self, node, roles, name, depth=0):
        if node is None or depth > 40:
            return None
        try:
            if node.getRole() in roles and node.name == name:
                return node
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            return None
        for child in children:
            found = self._search(child, roles, name, depth + 1)
            if found is not None:
                return found
        return None

    def lookup(self, pid, role, name):
        """The showing accessible of the process with this role (or one of these roles) and
        name, or None."""
        app = self.application(pid)
        if app is None:
            return None
        app.clear_cache()
        found = self._search(app, role if isinstance(role, tuple) else (role,), name)
        if found is not None and self.pyatspi.STATE_SHOWING in self.states(found):
            return found
        return None

    def find(self, pid, role, name, timeout=10):
        roles = role if isinstance(role, tuple) else (role,)
        kinds = "/".join(self.pyatspi.Atspi.Role(r).value_nick for r in roles)
        return wait_until(lambda: self.lookup(pid, role, name), timeout,
                          f"accessible {kinds} {name!r}")

    def states(self, accessible):
        accessible.clear_cache()
        return set(accessible.getState().getStates())

    def extents(self, accessible):
        """Where the accessible is on the screen, in X pixels. Qt 6.4 reports extents in its own
        logical pixels, which the scale factor multiplies."""
        box = accessible.get_extents(self.pyatspi.DESKTOP_COORDS)
        return tuple(round(value * SCALE) for value in (box.x, box.y, box.width, box.height))


class Program:
    """A program started on a Desktop, in a session of its own so that it ends with its children."""

    def __init__(self, desktop, argv, cwd, log_path, env=None):
        self.desktop = desktop
        self.log_path = log_path
        self._log = open(log_path, "wb")
        self.process = desktop._spawn(argv, cwd=cwd, env=env or desktop.env, stdout=self._log,
                                      stderr=subprocess.STDOUT)
        self.pid = self.process.pid

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=10):
        """The exit status, once the program has ended by itself within timeout seconds."""
        patience = timeouts.seconds(timeout)
        try:
            return self.process.wait(timeout=patience)
        except subprocess.TimeoutExpired:
            raise Timeout(f"the program did not end within {patience:g} s") from None

    def stop(self):
        _stop_group(self.process)
        if self.process in self.desktop._processes:
            self.desktop._processes.remove(self.process)
        self._log.close()

    def log(self):
        with open(self.log_path, errors="replace") as text:
            return text.read()
