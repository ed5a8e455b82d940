"""The virtual desktop of the end-to-end tests with Wine on it: the
Windows programs run in a Wine prefix of the test's own, made afresh for
each test and ended with it."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from definitions import main_menu_title  # noqa: E402
from desktop import Desktop, Failure, program_folder  # noqa: E402


class WineDesktop(Desktop):
    # Wine places a window by the frame Windows would draw, which the window
    # manager then replaces with its own: a few pixels either way.
    place_slack = 6
    # Its windows are drawn as Windows lays them out, not as measured on
    # the Linux desktop (tests/e2e/desktop.json).
    as_measured = False

    def _start(self):
        super()._start()
        self.env.update(
            WINEPREFIX=os.path.join(self.work, "wine"), WINEARCH="win64", WINEDEBUG="-all",
            # No downloads of Mono or Gecko, and no menu entries in the home
            # folder for the shortcuts an installer makes.
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.wine("wineboot", "--init", timeout=300)

    def __exit__(self, kind, error, trace):
        # The screen as the failure left it, before the windows go.
        if kind is not None:
            self._keep_evidence(error)
        # Every Windows process of this prefix, and its server: all ours.
        if "WINEPREFIX" in getattr(self, "env", {}):
            subprocess.run(["wineserver", "--kill"], env=self.env, capture_output=True, timeout=60)
        return super().__exit__(None, None, None)

    def wine(self, *command, timeout=120, check=True):
        """Runs a Windows command to its end, with the prefix settled after
        it (a new prefix goes on being made after wineboot returns)."""
        result = subprocess.run(["wine", *command], env=self.env, capture_output=True, timeout=timeout)
        subprocess.run(["wineserver", "--wait"], env=self.env, capture_output=True, timeout=timeout)
        if check and result.returncode != 0:
            raise Failure(f"wine {' '.join(command)} ended with exit code {result.returncode}: "
                          f"{result.stderr.decode(errors='replace').strip()[-2000:]}")
        return result

    def windows_path(self, path):
        return self.wine("winepath", "--windows", path).stdout.decode().strip()

    def launch(self, executable, *launcher):
        """Starts EXECUTABLE under Wine, through LAUNCHER (say, "start",
        "/min", "/wait") when given; its windows are told by their class,
        which Wine names after the executable."""
        self.executable_class = os.path.basename(executable).lower()
        command = ["wine", *launcher, executable if not launcher else self.windows_path(executable)]
        self.program = self.spawn(command, "program.log", env=self.env)

    def start(self, executable):
        self.folder = program_folder(executable)
        self.launch(executable)
        self.main_window = self.wait_for_window(main_menu_title(self.folder), timeout=120)

    def all_windows(self, only_visible=False):
        """The program's top-level windows, all or those on the screen."""
        visible = ["--onlyvisible"] if only_visible else []
        return self.search(*visible, "--classname", "^" + re.escape(self.executable_class) + "$")

    def windows(self):
        return self.all_windows(only_visible=True)

    def window_state(self, window):
        """The window manager's state of WINDOW: Normal, Iconic or Withdrawn."""
        output = self.x("xprop", "-id", str(window), "WM_STATE", check=False)
        match = re.search(r"window state: (\w+)", output)
        return match.group(1) if match else None
