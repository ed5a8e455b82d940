"""The programs on Wayland, in weston's headless compositor, read off the
protocol each program sends (WAYLAND_DEBUG): the real program starts with
Qt's -platform option and names its menu entry as its app id; a first
answer, driven in-process, opens a message box that belongs to the sheet,
and everything closes with exit code 0.
Usage: weston.py DESKTOP_ID EXECUTABLE DRIVER"""

import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The windows' titles, as the program's definitions and the measured
# message box give them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from definitions import BOX_TITLE, folder_of, main_menu_title, sheet_title  # noqa: E402
# Seconds a state may take to come: long, since a loaded machine is slow;
# every wait also ends as soon as the process it waits on has ended.
PATIENCE = 300
REQUEST = re.compile(r"-> xdg_(?:surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\)"
                     r"|toplevel@(\d+)\.(set_title|set_parent|set_app_id)\((.*)\))$")


class Failure(Exception):
    pass


def wait_until(what, condition, timeout=PATIENCE):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def toplevels(log):
    """Every toplevel the client made, in order: its title, app id and the
    title of the toplevel it was made to belong to."""
    made, current = [], {}
    for line in log.splitlines():
        match = REQUEST.search(line)
        if not match:
            continue
        new, object_id, request, argument = match.groups()
        if new:
            current[new] = {"title": None, "app_id": None, "parent": None}
            made.append(current[new])
        elif object_id in current:
            value = argument.strip('"')
            if request == "set_parent":
                parent = re.match(r"xdg_toplevel@(\d+)", argument)
                value = current[parent.group(1)] if parent else None
            current[object_id][request[len("set_"):]] = value
    return made


def titled(windows, title):
    return next((window for window in windows if window["title"] == title), None)


class Weston:
    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="weston-")
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.socket = f"wayland-zorbinek-{random.randrange(10**6)}"
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
        self.env.update(XDG_RUNTIME_DIR=runtime, HOME=self.work, LC_ALL="C.UTF-8")
        self.compositor = None

    def __enter__(self):
        with open(os.path.join(self.work, "weston.log"), "wb") as log:
            self.compositor = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--width=1024", "--height=768",
                 "--idle-time=0"], env=self.env, stdout=log, stderr=subprocess.STDOUT)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], self.socket)
        wait_until("weston's socket", lambda: os.path.exists(socket) or self.compositor.poll() is not None)
        if self.compositor.poll() is not None:
            raise Failure("weston ended: " + open(os.path.join(self.work, "weston.log"), errors="replace").read())
        self.env["WAYLAND_DISPLAY"] = self.socket
        return self

    def __exit__(self, *_):
        if self.compositor.poll() is None:
            self.compositor.terminate()
            self.compositor.wait(timeout=10)
        shutil.rmtree(self.work, ignore_errors=True)

    def start(self, *command, **extra):
        log = open(os.path.join(self.work, f"client-{random.randrange(10**6)}.log"), "w+b")
        process = subprocess.Popen(list(command), env=dict(self.env, WAYLAND_DEBUG="client", **extra),
                                   stdout=subprocess.PIPE, stderr=log)
        return process, log


def read(log):
    log.seek(0)
    return log.read().decode(errors="replace")


def real_program_names_its_entry(weston, desktop_id, executable):
    main_title = main_menu_title(folder_of(executable))
    process, log = weston.start(executable, "-platform", "wayland")
    try:
        wait_until("the main menu on Wayland", lambda: (titled(toplevels(read(log)), main_title) or {}).get("app_id")
                   or process.poll() is not None)
        if process.poll() is not None:
            raise Failure(f"{executable} ended with exit code {process.returncode}:\n{read(log)[-2000:]}")
        app_id = titled(toplevels(read(log)), main_title)["app_id"]
        if app_id != desktop_id:
            raise Failure(f"the main menu's app id is {app_id}, not {desktop_id}")
    finally:
        process.terminate()
        process.wait(timeout=10)


def answer_in_a_box_of_the_sheet(weston, driver, folder):
    process, log = weston.start(driver, QT_QPA_PLATFORM="wayland")
    try:
        output, _ = process.communicate(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise Failure("the driven run did not end")
    print(output.decode(errors="replace"), end="")
    windows = toplevels(read(log))
    titles = (main_menu_title(folder), sheet_title(folder), BOX_TITLE)
    main, sheet, box = (titled(windows, title) for title in titles)
    if not (main and sheet and box):
        raise Failure(f"not every window reached the compositor: {[window['title'] for window in windows]}")
    for window, owner in ((sheet, main), (box, sheet)):
        if window["parent"] is not owner:
            parent = window["parent"]["title"] if window["parent"] else None
            raise Failure(f'"{window["title"]}" was made to belong to {parent!r}, not "{owner["title"]}"')
    if process.returncode != 0:
        raise Failure(f"the driven run ended with exit code {process.returncode}")


def main(desktop_id, executable, driver):
    with Weston() as weston:
        real_program_names_its_entry(weston, desktop_id, executable)
        answer_in_a_box_of_the_sheet(weston, driver, folder_of(executable))


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
