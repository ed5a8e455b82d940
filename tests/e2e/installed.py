"""The installed package as a school's administrator and a pupil meet it;
autopkgtest runs it against the package on the system (debian/tests/control).
Usage:
  installed.py programs   start each program the way its menu entry does,
                          answer right and see the meter move, close the
                          sheet and the main menu: exit code 0, and nothing
                          written into the pupil's home folder
  installed.py screen-reader
                          what a screen reader is told of each program
                          (screen_reader.py on the installed program)
  installed.py purge      purge the package (needs root) and find none of
                          its files left and dpkg knowing it no more
The programs are those whose menu entries the package installs."""

import os
import subprocess
import sys

from desktop import Desktop, Failure, program_folder
from scenarios import menu_and_sheet

PACKAGE = "zorbinek"
HERE = os.path.dirname(os.path.abspath(__file__))


def installed_files():
    return subprocess.run(["dpkg-query", "-L", PACKAGE], check=True, capture_output=True, text=True).stdout.split()


def exec_line(path):
    with open(path, encoding="utf-8") as desktop_file:
        for line in desktop_file:
            if line.startswith("Exec="):
                return line[len("Exec="):].strip()
    raise Failure(f"{path} has no Exec line")


def installed_programs():
    """(menu entry, its command, the program's source folder) for each menu
    entry the package installs."""
    entries = sorted(path for path in installed_files()
                     if path.startswith("/usr/share/applications/") and path.endswith(".desktop"))
    if not entries:
        raise Failure("the package installs no menu entry")
    # The menu entry's command line has no field codes: the word is the program.
    return [(os.path.basename(path), exec_line(path), program_folder(exec_line(path))) for path in entries]


def files_in(folder):
    return {os.path.join(top, name) for top, folders, names in os.walk(folder) for name in folders + names}


def programs():
    for entry, command, program in installed_programs():
        with Desktop(f"installed-{entry}") as desktop:
            home = desktop.env["HOME"]
            before = files_in(home)
            menu_and_sheet(desktop, program, command)
            written = files_in(home) - before
            if written:
                raise Failure(f"{command} wrote into the home folder: {sorted(written)}")
        print(f"{entry}: Exec={command} started, answered, closed with exit code 0, nothing written")


def screen_reader():
    for entry, command, program in installed_programs():
        subprocess.run([sys.executable, "-B", os.path.join(HERE, "screen_reader.py"), "screen_reader", program,
                        "/usr/bin/" + command], check=True)
        print(f"{entry}: read by a screen reader as its definitions say")


def purge():
    files = [path for path in installed_files() if os.path.isfile(path)]
    subprocess.run(["apt-get", "-y", "-q", "purge", PACKAGE], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    left = [path for path in files if os.path.lexists(path)]
    if left:
        raise Failure(f"left behind after removal: {left}")
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", PACKAGE], capture_output=True, text=True).stdout
    if "installed" in status.split():
        raise Failure(f"dpkg still knows the package: {status}")
    print(f"{len(files)} files installed, all removed again")


if __name__ == "__main__":
    try:
        {"programs": programs, "screen-reader": screen_reader, "purge": purge}[sys.argv[1]]()
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
