"""Screenshots of one program on Linux and under Wine, side by side: the
main menu, the exercise sheet after one right answer, and the About box,
each window cut out with its frame, Linux on the left.
Usage: side_by_side.py FOLDER LINUX_PROGRAM WINDOWS_EXE OUT_FOLDER
(FOLDER is the program's source folder, e.g. fractions). Needs Xvfb,
openbox, xdotool, Wine and ImageMagick, as the Wine tests do."""

import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "..", "tests", "wine"), os.path.join(here, "..", "..", "tests", "e2e")]

from desktop import Desktop  # noqa: E402
from wine_desktop import WineDesktop  # noqa: E402
import scenarios  # noqa: E402

SHOTS = ("main-menu", "sheet-after-answer", "about")


def grab(desktop, window, path):
    x, y, width, height = desktop.frame(window)
    subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", path],
                   env=desktop.env, check=True)


def take(kind, folder, program, out):
    """The three windows of PROGRAM, run on the desktop KIND, into OUT."""
    with kind(f"side-by-side-{folder}") as desktop:
        layout = scenarios.sheet_layout(folder)
        desktop.start(program)
        desktop.wait_active(desktop.main_window)
        grab(desktop, desktop.main_window, os.path.join(out, "main-menu.png"))

        sheet = scenarios.open_sheet(desktop, layout, layout["view"])
        desktop.wait_until("the first answer drawn", lambda: sheet.button_drawn(layout["right"]))
        sheet.click(layout["right"])
        desktop.wait_active(desktop.wait_for_window(scenarios.BOX_TITLE))
        desktop.key("Return")
        desktop.wait_gone(scenarios.BOX_TITLE)
        desktop.wait_until("the answer gone", lambda: sheet.button_gone(layout["right"]))
        grab(desktop, sheet.window, os.path.join(out, "sheet-after-answer.png"))
        scenarios.close_sheet(desktop, sheet)

        x, y, _, _ = desktop.client_area(desktop.main_window)
        desktop.click(*scenarios.centre((x + scenarios.ABOUT_BUTTON[0], y + scenarios.ABOUT_BUTTON[1],
                                         *scenarios.ABOUT_BUTTON[2:])))
        about = desktop.wait_for_window("About")
        desktop.wait_active(about)
        grab(desktop, about, os.path.join(out, "about.png"))
        desktop.key("Return")
        desktop.wait_gone("About")
        desktop.close_program()


def main(folder, linux_program, windows_exe, out):
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for kind, program in ((Desktop, linux_program), (WineDesktop, windows_exe)):
            os.makedirs(os.path.join(work, kind.__name__))
            take(kind, folder, os.path.abspath(program), os.path.join(work, kind.__name__))
        for shot in SHOTS:
            subprocess.run(["convert", os.path.join(work, "Desktop", shot + ".png"),
                            os.path.join(work, "WineDesktop", shot + ".png"), "-background", "black",
                            "-splice", "8x0", "+append", "-chop", "8x0", "-quality", "88",
                            os.path.join(out, f"{folder}-{shot}.jpg")], check=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
