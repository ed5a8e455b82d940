"""The end-to-end harness's own failures, with stand-ins in the program's
place: a wait for what can no longer come gives up at once and says why, a
wait that runs out says what the program, the X server and the window
manager were doing, and of many steps before it the last, and both keep
the program's output beside the report.
And a window manager slow to start: the program is started only once it
takes requests, so that its main menu is shown. And windows that go while
the harness looks for the program's: the program's are still found.
Usage: harness_reports.py EXECUTABLE"""

import os
import signal
import sys
import threading
import time

from definitions import main_menu_title
from desktop import PATIENCE, Desktop, Failure, Stalled, program_folder

SHORT = 1  # a deadline that must pass
# Looks for the program's windows while others come and go: of as many
# searches without the walk made again, about every second one finds none.
LOOKS = 100


def kill_server(desktop):
    desktop.server.kill()


# What stands in for the program, the number of steps the test takes before
# it waits (each named "step N of" that number), what happens to the
# desktop while the harness waits for the main menu, the deadline, what the
# failure says and what it must not say.
CASES = (
    ("the program ends", ["sh", "-c", "echo about to end; exit 3"], 0, None, PATIENCE,
     ["gave up waiting for window", "the program ended with exit code 3", "about to end"], []),
    ("the X server is killed", ["sleep", "600"], 0, kill_server, PATIENCE,
     ["gave up waiting for window", "the X server was killed by SIGKILL"], []),
    ("the program hangs", ["sleep", "600"], 0, None, SHORT,
     ["timed out waiting for window", "waiting for the window manager", "the program (pid", "S (sleeping)",
      "hrtimer_nanosleep", "the X server answers: yes", "the window manager answers: yes",
      "the window manager manages", "every window:"], []),
    # The report lists the last forty steps only, those that led to the
    # wait: the desktop's start and the first five of the test's are left out.
    ("the program hangs after many steps", ["sleep", "600"], 45, None, SHORT,
     ["earlier steps", "step 6 of 45", "step 7 of 45", "step 44 of 45", "step 45 of 45"],
     ["step 1 of 45", "step 5 of 45", "waiting for the window manager"]),
)


def failure_of(name, command, earlier, meanwhile, deadline, title):
    """The report the harness keeps when COMMAND never shows the main menu,
    titled TITLE, after EARLIER steps of the test."""
    try:
        with Desktop(f"harness-{name.replace(' ', '-')}") as desktop:
            desktop.program = desktop.spawn(command, "program.log", env=desktop.env)
            for step in range(1, earlier + 1):
                with desktop.step(f"step {step} of {earlier}"):
                    pass

            def menu():
                if meanwhile:
                    meanwhile(desktop)
                return desktop.window_titled(title)
            desktop.wait_until(f'window "{title}"', menu, deadline)
    except Stalled:
        with open(desktop.report_path) as report:
            kept = report.read()
        for evidence in (desktop.report_path, desktop.evidence):
            if os.path.exists(evidence):
                os.remove(evidence)
        return kept
    raise Failure(f"{name}: the wait for the main menu did not fail")


class SlowWindowManager(Desktop):
    """A window manager that, as on a loaded machine, gets the processor in
    short slices while it starts, and none for a while once it has named
    itself on the root, before its event loop runs."""

    def spawn(self, command, log, **options):
        process = super().spawn(command, log, **options)
        if command[0] == "openbox":
            os.kill(process.pid, signal.SIGSTOP)
        return process

    def _window_manager_running(self, process):
        if getattr(self, "named", False):
            return True
        os.kill(process.pid, signal.SIGCONT)
        time.sleep(0.002)
        os.kill(process.pid, signal.SIGSTOP)
        self.named = super()._window_manager_running(process)
        if self.named:
            threading.Timer(2, os.kill, (process.pid, signal.SIGCONT)).start()
        return self.named


def shown_after_slow_start(executable):
    with SlowWindowManager("harness-slow-window-manager") as slow:
        slow.start(executable)
        slow.close_program()


def found_while_others_go(executable):
    """A search for the program's windows that meets a window going finds
    them all the same, never none: the main menu, through every look."""
    with Desktop("harness-windows-going") as desktop:
        desktop.start(executable)
        desktop.spawn([sys.executable, "-B", os.path.join(os.path.dirname(os.path.abspath(__file__)), "passing_windows.py")],
                      "passing.log", env=desktop.env)
        log = os.path.join(desktop.work, "passing.log")
        desktop.wait_until("windows coming and going", lambda: os.path.getsize(log) > 0)
        for look in range(LOOKS):
            found = desktop.windows()
            if found != [desktop.main_window]:
                raise Failure(f"look {look + 1} of {LOOKS} found {found} rather than the main menu {desktop.main_window:#x}")
        desktop.close_program()


def main(executable):
    title = main_menu_title(program_folder(executable))
    for name, command, earlier, meanwhile, deadline, said, not_said in CASES:
        report = failure_of(name, command, earlier, meanwhile, deadline, title)
        missing = [text for text in said if text not in report]
        if missing:
            raise Failure(f"{name}: the report does not say {missing}:\n{report}")
        wrong = [text for text in not_said if text in report]
        if wrong:
            raise Failure(f"{name}: the report says {wrong}:\n{report}")
        print(f"{name}: {report.splitlines()[0]}")
    shown_after_slow_start(executable)
    print("a window manager slow to start: the main menu shown")
    found_while_others_go(executable)
    print(f"windows coming and going: the main menu found in each of {LOOKS} looks")


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
