"""The MSI as Windows Installer reads it: one product for every version
(the upgrade code never changes) replacing older versions, installed for
every user, its strings in the Central European code page, a Start menu
shortcut under each program's Polish name, and both programs and the
licences inside.
Usage: check_msi.py MSI FOLDER:PROGRAM..."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from definitions import expected  # noqa: E402  (tests/e2e/definitions.py)

UPGRADE_CODE = "{33BB38B1-F8E2-48CC-86D5-FA2E2ED306C6}"
CODEPAGE = "1250"
LICENCES = {"zorbinek.txt", "GPL-3.txt", "fonts-wine.txt", "fonts-liberation.txt", "fonts-comic-neue.txt",
            "qt.txt", "libjpeg-turbo.txt", "GPL-2.txt", "LGPL-2.1.txt", "LGPL-3.txt"}


def table(msi, name):
    """The rows of table NAME, each a list of its fields, as msiinfo
    exports them (three header lines first)."""
    text = subprocess.run(["msiinfo", "export", msi, name], capture_output=True, check=True).stdout.decode("utf-8")
    return [line.split("\t") for line in text.split("\r\n")[3:] if line]


def long_name(name):
    """A file or shortcut name's long form: "SHORT~1|Long name"."""
    return name.split("|")[-1]


def check(msi, *programs):
    faults = []
    properties = dict(row[:2] for row in table(msi, "Property"))
    if properties.get("UpgradeCode") != UPGRADE_CODE:
        faults.append(f"upgrade code {properties.get('UpgradeCode')}, not {UPGRADE_CODE}")
    if properties.get("ALLUSERS") != "1":
        faults.append(f"ALLUSERS is {properties.get('ALLUSERS')}, not 1 (for every user)")
    upgrades = table(msi, "Upgrade")
    if not any(row[0] == UPGRADE_CODE and row[1] == "" and row[2] == properties.get("ProductVersion") for row in upgrades):
        faults.append(f"no row removing older versions in the Upgrade table: {upgrades}")
    codepage = subprocess.run(["msiinfo", "export", msi, "_ForceCodepage"], capture_output=True, check=True).stdout
    if codepage.decode().split("\r\n")[2].split("\t")[0] != CODEPAGE:
        faults.append(f"strings in code page {codepage!r}, not {CODEPAGE}")

    shortcuts = {long_name(row[2]): row for row in table(msi, "Shortcut")}
    files = {long_name(row[2]): row[0] for row in table(msi, "File")}
    for entry in programs:
        folder, program = entry.split(":")
        name = expected(folder)["start menu"]
        shortcut = shortcuts.get(name, [None] * 5)
        if shortcut[1] != "ProgramMenuFolder":
            faults.append(f"no Start menu shortcut {name!r} (shortcuts: {sorted(shortcuts)})")
        # A link to the file itself, not an advertised one to a feature.
        elif shortcut[4] != f"[#{files.get(program + '.exe')}]":
            faults.append(f"shortcut {name!r} leads to {shortcut[4]!r}, not to {program}.exe")
        if program + ".exe" not in files:
            faults.append(f"{program}.exe is not in the package")
    if LICENCES - set(files):
        faults.append(f"licences missing: {sorted(LICENCES - set(files))}")
    if faults:
        sys.exit("FAIL: " + msi + ":\n  " + "\n  ".join(faults))


if __name__ == "__main__":
    check(*sys.argv[1:])
