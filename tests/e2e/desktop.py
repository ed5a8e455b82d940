"""A virtual desktop for driving a built program from outside, as a pupil
would: its own X server and window manager, synthetic keys and clicks
through xdotool, window properties through xprop, and screenshots."""

import contextlib
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import definitions
import stall_report

# Seconds a state may take to come. Long, as a loaded machine is slow: only
# a program that misbehaves keeps a state from coming, and a wait for what
# can no longer come (the program or the server ended) gives up at once.
PATIENCE = 300
COMMAND_TIMEOUT = 60  # seconds for one command on the display, only against a hung server
SCREEN = (1024, 768)  # unless a test asks for another with --screen=WIDTHxHEIGHT
BUTTON_FACE = (212, 208, 200)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


class Failure(Exception):
    pass


class Stalled(Failure):
    """A wait or a command on the display that gave up; REPORT tells what
    the desktop was doing then."""

    def __init__(self, message, report):
        super().__init__(message)
        self.report = report


class TimedOut(Stalled):
    """A wait whose deadline passed while what it waited for could still
    have come."""


class Terminated(Failure):
    """Stopped from outside (a test runner's time limit)."""


class Shot:
    """The whole screen at one moment."""

    def __init__(self, ppm):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not match or match.group(3) != b"255":
            raise Failure("unreadable screenshot")
        self.width, self.height = int(match.group(1)), int(match.group(2))
        self.pixels = ppm[match.end():]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def row(self, x, y, width):
        return [self.pixel(x + column, y) for column in range(width)]

    def region(self, x, y, width, height):
        """The raw pixels of a rectangle, for comparing two shots."""
        return b"".join(self.pixels[3 * ((y + line) * self.width + x):3 * ((y + line) * self.width + x + width)]
                        for line in range(height))

    def count(self, x, y, width, height, colour):
        data = self.region(x, y, width, height)
        wanted = bytes(colour)
        return sum(1 for offset in range(0, len(data), 3) if data[offset:offset + 3] == wanted)


class Desktop:
    """Xvfb with openbox, and the one program under test. Everything it
    starts is stopped again by its own process id when the block ends."""

    def __init__(self, name, screen=SCREEN):
        self.screen = screen
        self.evidence = os.path.abspath(f"{name}-failure.png")
        self.report_path = os.path.abspath(f"{name}-failure.txt")
        self.work = tempfile.mkdtemp(prefix="e2e-")
        self.processes = []
        self.program = None
        self.server = None
        self.window_manager = None
        self.desktops = None  # the number the window manager gave the screen
        self.main_window = None
        self.folder = None  # the program's, once started
        self.display = None
        # What the test did so far and how long each step took, for the
        # report of a wait that gives up.
        self.steps = []
        self._in_step = False

    def __enter__(self):
        for earlier in (self.evidence, self.report_path):
            try:
                os.remove(earlier)
            except FileNotFoundError:
                pass
        signal.signal(signal.SIGTERM, self._terminated)
        try:
            self._start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    @staticmethod
    def _terminated(*_):
        raise Terminated("terminated from outside")

    def __exit__(self, kind, error, trace):
        if kind is not None:
            self._keep_evidence(error)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def _keep_evidence(self, error):
        """The screen, the report of the wait that gave up (where the
        failure came from one, also when a test turned it into a failure of
        its own) and the output of the server, the window manager and the
        program, printed and kept beside the screenshot."""
        if self.display is not None:
            try:
                subprocess.run(["import", "-silent", "-window", "root", self.evidence], env=self.env, timeout=10, check=True)
                print(f"screen at the failure: {self.evidence}", file=sys.stderr)
            except (OSError, subprocess.SubprocessError):
                pass
        kept = []
        while error is not None and not isinstance(error, Stalled):
            error = error.__cause__ or error.__context__
        if error is not None:
            kept.append(error.report)
        for name in ("xvfb", "openbox", "program"):
            log = os.path.join(self.work, name + ".log")
            if os.path.exists(log) and os.path.getsize(log):
                with open(log, errors="replace") as output:
                    kept.append(f"{name} output:\n{output.read()}")
        if kept:
            print("\n".join(kept), file=sys.stderr)
            with open(self.report_path, "w") as file:
                file.write("\n".join(kept) + "\n")
            print(f"report and output kept in {self.report_path}", file=sys.stderr)

    def spawn(self, command, log, **options):
        """Starts COMMAND, its output in LOG in the work folder; it is
        stopped with everything else the desktop started."""
        with open(os.path.join(self.work, log), "wb") as output:
            process = subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT, **options)
        self.processes.append(process)
        return process

    def _start(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY")}
        # Openbox with its system defaults only; titles read as UTF-8.
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")

        with self.step("Xvfb to take clients"):
            self.display = self._start_server()
        self.env["DISPLAY"] = self.display
        # A Polish pupil's keyboard: AltGr gives the Polish letters, so typing
        # them never remaps keys behind the programs' backs.
        with self.step("setxkbmap"):
            self.x("setxkbmap", "-layout", "pl")
        self.window_manager = self.spawn(["openbox"], "openbox.log", env=self.env)
        self.wait_until("the window manager", lambda: self._window_manager_running(self.window_manager))
        # Openbox names itself on the root early in its start, before its
        # event loop runs; a window mapped in between may never be managed,
        # and so never shown. A request it answers proves the loop runs (one
        # sent too early may be dropped like that window: it is sent again).
        self.wait_until("the window manager to take requests", lambda: self.window_manager_answers(within=2))

    def _window_manager_running(self, process):
        """True once a window manager has taken the screen: the root names a
        check window that names itself back. A window manager that ended has
        failed, and says why."""
        if process.poll() is not None:
            raise Failure(f"the window manager ended with exit code {process.returncode}")
        check_window = lambda *where: re.search(
            r"window id # (0x[0-9a-f]+)", self.x("xprop", *where, "_NET_SUPPORTING_WM_CHECK", check=False))
        on_root = check_window("-root")
        if on_root is None:
            return False
        on_itself = check_window("-id", on_root.group(1))
        return on_itself is not None and int(on_itself.group(1), 16) == int(on_root.group(1), 16)

    def _desktop_count(self):
        match = re.search(r"= (\d+)", self.x("xprop", "-root", "_NET_NUMBER_OF_DESKTOPS", check=False))
        return int(match.group(1)) if match else None

    def window_manager_answers(self, within):
        """The seconds the window manager took to give the screen one more
        desktop and to take it back again, on request, or None when it did
        not within WITHIN seconds. The screen keeps the number of desktops it
        had before the first request."""
        if self.desktops is None:
            self.desktops = self._desktop_count()
            if self.desktops is None:
                return None  # not even set up yet
        begun = time.monotonic()
        for wanted in (self.desktops + 1, self.desktops):
            self.x("wmctrl", "-n", str(wanted))
            while self._desktop_count() != wanted:
                if time.monotonic() - begun > within:
                    return None
                time.sleep(0.05)
        return time.monotonic() - begun

    def _start_server(self):
        """Xvfb on a display number of its own. Its lock file makes the number
        ours (a server already holding it makes ours end at once), and it
        writes the number when it takes clients. It must not reset when its
        last client leaves: a client that connects during the reset (the
        window manager just after setxkbmap, the program after a probe) is
        refused. E2E_DISPLAY, when set, names the one number to take."""
        chosen = os.environ.get("E2E_DISPLAY", "").lstrip(":")
        for _ in range(1 if chosen else 20):
            number = chosen or str(random.randrange(1000, 10000))
            reader, writer = os.pipe()
            self.server = server = self.spawn(["Xvfb", ":" + number, "-displayfd", str(writer), "-screen", "0",
                                 "%dx%dx24" % self.screen, "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=[writer], env=self.env)
            os.close(writer)
            with os.fdopen(reader) as ready:
                if select.select([ready], [], [], 30)[0] and ready.readline().strip() == number:
                    return ":" + number
            server.kill()
            server.wait()
            self.processes.remove(server)
            self.server = None
        raise Failure(f"display :{chosen} is taken" if chosen else "Xvfb found no free display")

    # Commands on this display.

    def _run(self, command):
        try:
            return subprocess.run(command, env=self.env, capture_output=True, timeout=COMMAND_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise self._stalled(f"{command[0]} got no answer within {COMMAND_TIMEOUT} s") from None

    def x(self, *command, check=True):
        result = self._run(command)
        if check and result.returncode != 0:
            self._check_not_lost(f"{command[0]} failed")
            raise Failure(f"{' '.join(command)}: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode(errors="replace")

    @contextlib.contextmanager
    def step(self, what):
        """Times one step of the test for the report of a wait that gives
        up; a step taken within another is part of that one."""
        if self._in_step:
            yield
            return
        self._in_step, begun = True, time.monotonic()
        try:
            yield
        finally:
            self._in_step = False
            self.steps.append((what, time.monotonic() - begun))

    def _lost(self):
        """Why nothing more can happen on this desktop, if so: what of the X
        server, the window manager and the program ended. A server's clients
        may be seen to end before the server that took them with it: while
        the server is going (it takes no client), it is waited for."""
        named = (("the X server", self.server), ("the window manager", self.window_manager), ("the program", self.program))
        if not any(process is not None and stall_report.ended(process) for _, process in named):
            return None
        if self.server is not None and not stall_report.ended(self.server) and not self._server_takes_clients():
            try:
                self.server.wait(timeout=COMMAND_TIMEOUT)
            except subprocess.TimeoutExpired:
                pass
        return "; ".join(f"{name} {stall_report.ended(process)}" for name, process in named
                         if process is not None and stall_report.ended(process))

    def _server_takes_clients(self):
        try:
            return subprocess.run(["xprop", "-root", "-len", "0", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                  capture_output=True, timeout=COMMAND_TIMEOUT).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def _check_not_lost(self, doing):
        lost = self._lost()
        if lost:
            raise self._stalled(f"{doing}: {lost}")

    def _stalled(self, headline, kind=Stalled):
        return kind(headline, stall_report.report(headline, self))

    def wait_until(self, what, condition, timeout=PATIENCE):
        """Polls CONDITION until it gives something true, and returns that.
        Gives up at once when what it waits for can no longer come, and
        says why."""
        begun, looks, longest = time.monotonic(), 0, 0.0
        try:
            with self.step("waiting for " + what):
                while True:
                    look = time.monotonic()
                    result = condition()
                    looks, longest = looks + 1, max(longest, time.monotonic() - look)
                    if result:
                        return result
                    self._check_not_lost(f"gave up waiting for {what} after {time.monotonic() - begun:.1f} s")
                    if time.monotonic() > begun + timeout:
                        raise self._stalled(f"timed out waiting for {what} after {timeout} s "
                                            f"({looks} looks, the longest {longest:.2f} s)", TimedOut)
                    time.sleep(0.05)
        except Terminated:
            raise self._stalled(f"terminated from outside while waiting for {what} for {time.monotonic() - begun:.1f} s") from None

    def shot(self):
        result = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                                capture_output=True, timeout=COMMAND_TIMEOUT, check=True)
        return Shot(result.stdout)

    def key(self, *keys):
        with self.step("key " + " ".join(keys)):
            self.x("xdotool", "key", *keys)

    def click(self, x, y):
        with self.step(f"click at {x},{y}"):
            self.x("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    # The program and its windows.

    def start(self, executable):
        """Starts EXECUTABLE and waits for its main menu, known by the title
        its definition gives it; FOLDER is then the folder of the program's
        sources."""
        self.folder = program_folder(executable)
        self.program = self.spawn([executable], "program.log", env=self.env)
        # It builds every window with all its pictures before showing one.
        self.main_window = self.wait_for_window(definitions.main_menu_title(self.folder))

    def search(self, *criteria):
        """The windows xdotool finds by CRITERIA. It ends with exit code 1
        when it finds none, and also when a window went while it walked the
        window tree (an X error it prints, BadWindow): that walk saw only
        part of the tree, so the tree is walked again. A box the program has
        hidden, and destroys only when it next gets the processor, must not
        make the program's other windows look gone. Any other failure (the
        display gone) finds none, and the wait that asked says why."""
        command = ["xdotool", "search", *criteria]
        begun = time.monotonic()
        while True:
            result = self._run(command)
            error = result.stderr.decode(errors="replace")
            if "BadWindow" not in error:
                return [int(line) for line in result.stdout.split()] if result.returncode == 0 else []
            if time.monotonic() - begun > COMMAND_TIMEOUT:
                raise self._stalled(f"{' '.join(command)} met a window going on every walk for {COMMAND_TIMEOUT} s: {error.strip()}")

    def windows(self):
        """The program's windows that are on the screen."""
        return self.search("--onlyvisible", "--pid", str(self.program.pid))

    def title(self, window):
        output = self.x("xprop", "-id", str(window), "-notype", "_NET_WM_NAME", check=False)
        match = re.match(r'_NET_WM_NAME = "(.*)"$', output.strip())
        return match.group(1) if match else None

    def window_titled(self, title):
        for window in self.windows():
            if self.title(window) == title:
                return window
        return None

    def wait_for_window(self, title, timeout=PATIENCE):
        return self.wait_until(f'window "{title}"', lambda: self.window_titled(title), timeout)

    def wait_gone(self, title):
        self.wait_until(f'window "{title}" to go', lambda: self.window_titled(title) is None)

    def is_active(self, window):
        return (self.x("xdotool", "getactivewindow", check=False).strip() == str(window)
                and self.x("xdotool", "getwindowfocus", check=False).strip() == str(window))

    def wait_active(self, window):
        """Keys go to the focused window: wait until WINDOW has the focus."""
        self.wait_until(f'"{self.title(window)}" to be active', lambda: self.is_active(window))

    def transient_for(self, window):
        output = self.x("xprop", "-id", str(window), "WM_TRANSIENT_FOR", check=False)
        match = re.search(r"window id # (0x[0-9a-f]+)", output)
        return int(match.group(1), 16) if match else None

    def check_one_taskbar_entry(self):
        """Every window on the screen but the main menu belongs to another
        window (transient) or keeps off the taskbar."""
        for window in self.windows():
            if window == self.main_window or self.transient_for(window) is not None:
                continue
            if "_NET_WM_STATE_SKIP_TASKBAR" in self.x("xprop", "-id", str(window), "_NET_WM_STATE", check=False):
                continue
            raise Failure(f'window "{self.title(window)}" would have a taskbar entry of its own')

    def check_owned_by_main(self, window):
        owner = self.transient_for(window)
        if owner != self.main_window:
            raise Failure(f'window "{self.title(window)}" is not transient for the main menu (WM_TRANSIENT_FOR: {owner})')
        self.check_one_taskbar_entry()

    def client_area(self, window):
        """Left, top, width and height of WINDOW's client area on the screen."""
        info = self.x("xwininfo", "-id", str(window))
        field = lambda name: int(re.search(name + r":\s*(-?\d+)", info).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))

    def frame(self, window):
        """Left, top, width and height of the frame the window manager drew
        around WINDOW."""
        x, y, width, height = self.client_area(window)
        output = self.x("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
        left, right, top, bottom = (int(number) for number in re.findall(r"\d+", output.split("=", 1)[1]))
        return x - left, y - top, width + left + right, height + top + bottom

    def check_frame_on_screen(self, window):
        """The frame lies inside the screen once the window manager has
        placed the window."""
        def inside():
            left, top, width, height = self.frame(window)
            return left >= 0 and top >= 0 and left + width <= self.screen[0] and top + height <= self.screen[1]
        try:
            self.wait_until("the frame inside the screen", inside)
        except TimedOut:
            raise Failure(f'the frame of "{self.title(window)}" at {self.frame(window)} '
                          f"reaches past the screen {self.screen[0]}x{self.screen[1]}") from None

    def close(self, window):
        """A close request through the window manager, as from the close box."""
        with self.step(f"close request to {window:#x}"):
            self.x("wmctrl", "-i", "-c", hex(window))

    def close_program(self):
        """Closing the main menu ends the program, without a question, with
        exit code 0."""
        self.close(self.main_window)
        try:
            with self.step("waiting for the program to end"):
                status = self.program.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            raise self._stalled(f"the program did not end within {PATIENCE} s of its main menu being closed") from None
        if status != 0:
            raise Failure(f"the program ended with exit code {status}")


def program_folder(executable):
    """The folder of the sources that registers EXECUTABLE."""
    folder = definitions.folder_of(executable)
    if folder is None:
        raise Failure(f"no folder registers {os.path.basename(executable)}")
    return folder


def run(scenarios):
    """Runs the scenario named by the first argument with the rest; an
    argument --screen=WIDTHxHEIGHT sets the size of the virtual screen."""
    name, *arguments = sys.argv[1:]
    screen = SCREEN
    for argument in [argument for argument in arguments if argument.startswith("--screen=")]:
        screen = tuple(int(number) for number in argument[len("--screen="):].split("x"))
        arguments.remove(argument)
    try:
        with Desktop(f"{name}-{os.path.basename(arguments[-1])}-{screen[0]}x{screen[1]}", screen) as desktop:
            scenarios[name](desktop, *arguments)
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
