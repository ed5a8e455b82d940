"""Start-up of Windows programs under Wine: from starting `wine PROGRAM`
to its window titled TITLE on the screen, RUNS times each, in one Wine
prefix made first; prints the median and the range of each.
Usage: startup.py RUNS TITLE=PROGRAM..."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "wine"))

from wine_desktop import WineDesktop  # noqa: E402


def once(desktop, program, title):
    desktop.executable_class = os.path.basename(program).lower()
    started = time.monotonic()
    process = subprocess.Popen(["wine", program], env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = desktop.wait_until(title, lambda: desktop.window_titled(title), timeout=120)
    shown = time.monotonic() - started
    desktop.close(window)
    process.wait(timeout=60)
    return shown


def main(runs, *programs):
    with WineDesktop("bench-wine") as desktop:
        for entry in programs:
            title, program = entry.split("=", 1)
            once(desktop, program, title)  # the first start fills the caches
            times = sorted(once(desktop, program, title) for _ in range(int(runs)))
            print(f"{os.path.basename(program)}: median {statistics.median(times) * 1000:.0f} ms "
                  f"(from {times[0] * 1000:.0f} to {times[-1] * 1000:.0f} ms, {runs} runs)")


if __name__ == "__main__":
    main(*sys.argv[1:])
