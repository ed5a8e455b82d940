"""The package as a school's administrator meets it: install it, start each
program the way its menu entry does, close it, remove the package, and find
nothing of it left behind: no file of the package and nothing written into
the pupil's home folder. Needs root; not part of the test suite.
Usage: package_round_trip.py PACKAGE.deb"""

import os
import subprocess
import sys

from desktop import Desktop, Failure

ENTRIES = ["pl.zorbinek.FractionsQuiz", "pl.zorbinek.CoordinatesQuiz"]


def apt(*arguments):
    subprocess.run(["apt-get", "-y", "-q", *arguments], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def exec_line(entry):
    with open(f"/usr/share/applications/{entry}.desktop", encoding="utf-8") as desktop_file:
        for line in desktop_file:
            if line.startswith("Exec="):
                return line[len("Exec="):].strip()
    raise Failure(f"{entry}.desktop has no Exec line")


def files_in(folder):
    return {os.path.join(top, name) for top, folders, names in os.walk(folder) for name in folders + names}


def start_and_close(entry):
    command = exec_line(entry)
    with Desktop(f"package-{entry}") as desktop:
        home = desktop.env["HOME"]
        before = files_in(home)
        # The menu entry's command line has no field codes: the word is the program.
        desktop.start(command)
        desktop.close_program()
        written = files_in(home) - before
        if written:
            raise Failure(f"{command} wrote into the home folder: {sorted(written)}")
    print(f"{entry}: Exec={command} started, closed with exit code 0, nothing written")


def main(package):
    apt("install", os.path.abspath(package))
    listed = subprocess.run(["dpkg-query", "-L", "zorbinek"], check=True, capture_output=True, text=True).stdout.split()
    files = [path for path in listed if os.path.isfile(path)]
    try:
        for entry in ENTRIES:
            start_and_close(entry)
    finally:
        apt("purge", "zorbinek")
    left = [path for path in files if os.path.lexists(path)]
    if left:
        raise Failure(f"left behind after removal: {left}")
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "zorbinek"], capture_output=True, text=True).stdout
    if "installed" in status.split():
        raise Failure(f"dpkg still knows the package: {status}")
    print(f"installed {len(files)} files, all removed again")


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
