"""The command line of a built program, run without any display: what it
prints, where, and with which exit code.
Usage: command_line.py NAME VERSION EXECUTABLE"""

import os
import re
import subprocess
import sys
import tempfile

name, version, executable = sys.argv[1:]
USAGE = rf"^Usage: {name} \[OPTION\.\.\.\]\n(.*\n)*  -h, --help .*\n  -v, --version .*\n(.*\n)*.*-platform NAME"
VERSION = rf"^{name} {re.escape(version)}\n$"
NO_DISPLAY = (rf"^{name}: no graphical display was found; looked at DISPLAY \(not set\)"
              r" and WAYLAND_DISPLAY \(not set\)\n$")

# Arguments, exit code, standard output, standard error (None: empty).
CASES = [
    (["--help"], 0, USAGE, None),
    (["-h"], 0, USAGE, None),
    (["--version"], 0, VERSION, None),
    (["-v"], 0, VERSION, None),
    # Qt's options, with one dash or two and their values, are left to Qt.
    (["-style", "Fusion", "--platform=xcb", "-reverse", "--version"], 0, VERSION, None),
    (["--bogus"], 2, None, rf"^{name}: unknown option '--bogus'\n" + USAGE[1:]),
    (["lesson.txt"], 2, None, rf"^{name}: unexpected argument 'lesson.txt'\n"),
    (["-platform"], 2, None, rf"^{name}: unknown option '-platform'\n"),
    ([], 1, None, NO_DISPLAY),
    (["-reverse"], 1, None, NO_DISPLAY),
]

failures = []
with tempfile.TemporaryDirectory() as runtime:
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET")}
    environment["XDG_RUNTIME_DIR"] = runtime
    for arguments, code, out, err in CASES:
        result = subprocess.run([executable, *arguments], env=environment, capture_output=True, text=True, timeout=30)
        for stream, text, pattern in (("stdout", result.stdout, out), ("stderr", result.stderr, err)):
            if (pattern is None and text) or (pattern is not None and not re.match(pattern, text)):
                failures.append(f"{arguments}: unexpected {stream}:\n{text}")
        if result.returncode != code:
            failures.append(f"{arguments}: exit code {result.returncode}, not {code}")
if failures:
    sys.exit("FAIL:\n" + "\n".join(failures))
