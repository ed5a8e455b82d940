"""The installed package as a school's administrator and a pupil meet it;
autopkgtest runs it against the package on the system (debian/tests/control).
Usage:
  installed.py programs   start each program the way its menu entry does,
                          answer right and see the meter move, close the
                          sheet and the main menu: exit code 0, and nothing
                          written into the pupil's home folder
  installed.py purge      purge the package (needs root) and find none of
                          its files left and dpkg knowing it no more"""

import os
import subprocess
import sys

from desktop import Desktop, Failure
from scenarios import menu_and_sheet

PACKAGE = "zorbinek"
PROGRAMS = {"pl.zorbinek.FractionsQuiz": "fractions", "pl.zorbinek.CoordinatesQuiz": "coordinates"}


def exec_line(entry):
    with open(f"/usr/share/applications/{entry}.desktop", encoding="utf-8") as desktop_file:
        for line in desktop_file:
            if line.startswith("Exec="):
                return line[len("Exec="):].strip()
    raise Failure(f"{entry}.desktop has no Exec line")


def files_in(folder):
    return {os.path.join(top, name) for top, folders, names in os.walk(folder) for name in folders + names}


def programs():
    for entry, program in PROGRAMS.items():
        command = exec_line(entry)
        with Desktop(f"installed-{entry}") as desktop:
            home = desktop.env["HOME"]
            before = files_in(home)
            # The menu entry's command line has no field codes: the word is the program.
            menu_and_sheet(desktop, program, command)
            written = files_in(home) - before
            if written:
                raise Failure(f"{command} wrote into the home folder: {sorted(written)}")
        print(f"{entry}: Exec={command} started, answered, closed with exit code 0, nothing written")


def purge():
    listed = subprocess.run(["dpkg-query", "-L", PACKAGE], check=True, capture_output=True, text=True).stdout.split()
    files = [path for path in listed if os.path.isfile(path)]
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
        {"programs": programs, "purge": purge}[sys.argv[1]]()
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
