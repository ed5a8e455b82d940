"""The Windows programs under Wine, used from outside as a pupil and a
school's administrator would: the same walks as on Linux where they apply,
and what only Windows has (the launcher's show command, the console, the
installer).
Usage: wine_scenarios.py SCENARIO ARGUMENT..."""

import glob
import os
import sys

from wine_desktop import WineDesktop

import scenarios as linux  # noqa: E402  (the Linux walks, tests/e2e/scenarios.py)
from definitions import about_title, client_size, expected, main_menu_title, place, window  # noqa: E402
from desktop import SCREEN, Failure, program_folder  # noqa: E402


def place_in_window(controls, name, offset=(0, 0)):
    """Where control NAME of a definition lies in its window's client area,
    through the panels that hold it."""
    for child in controls:
        here = (offset[0] + child.get("Left", 0), offset[1] + child.get("Top", 0))
        if child["Name"] == name:
            return here
        inside = place_in_window(child.get("Controls", []), name, here)
        if inside:
            return inside
    return None


def dark_pixels(shot, x, y, width, height):
    """How many pixels of the area are near black: text on a light face."""
    data = shot.region(x, y, width, height)
    return sum(1 for offset in range(0, len(data), 3) if max(data[offset:offset + 3]) < 100)


def check_main_menu_place(desktop, program):
    """The main menu opens at its stored place with its stored size: the
    frame where the definition puts it, the client area the outer size
    less the frame it is laid out for."""
    menu = window(program, "Unit1")
    linux.check_frame_at(desktop, desktop.main_window, place(menu))
    size = desktop.client_area(desktop.main_window)[2:]
    if size != client_size(menu):
        raise Failure(f"the main menu's client area is {size}, not {client_size(menu)}")


def about_box(desktop, program, executable):
    """The main menu at its place; the About box centred, naming the
    product and its version (each label draws its text), closed with
    Enter."""
    desktop.start(executable)
    check_main_menu_place(desktop, program)
    desktop.wait_active(desktop.main_window)
    linux.click_about_button(desktop)
    about = desktop.wait_for_window(about_title())
    desktop.wait_active(about)
    linux.wait_centred(desktop, about)

    controls = window("frame", "Unit10")["Controls"]
    for name in ("ProductName", "Version"):
        left, top = place_in_window(controls, name)
        # A line of text starts at the label's place: dark strokes on the
        # panel, smoothed or not as the system draws them.
        desktop.wait_until(f"the About box's {name} drawn", lambda: dark_pixels(
            desktop.shot(), desktop.client_area(about)[0] + left, desktop.client_area(about)[1] + top, 120, 14) > 40)
    desktop.key("Return")
    desktop.wait_gone(about_title())
    desktop.wait_active(desktop.main_window)
    desktop.close_program()


def scaled(desktop, program, executable):
    """On a screen of 144 dots per inch (150 %), as a school's large
    monitor is often set, the program itself scales each window from its
    96-dpi layout: the main menu's and the About box's client areas half
    as large again, not a 96-dpi window that Windows would stretch."""
    desktop.wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", "144", "/f")
    desktop.start(executable)
    desktop.wait_active(desktop.main_window)
    check_scaled(desktop, "the main menu", desktop.main_window, client_size(window(program, "Unit1")))

    linux.click_about_button(desktop, scale=1.5)
    box = desktop.wait_for_window(about_title())
    desktop.wait_active(box)
    check_scaled(desktop, "the About box", box, client_size(window("frame", "Unit10")))
    desktop.key("Return")
    desktop.wait_gone(about_title())
    desktop.wait_active(desktop.main_window)
    desktop.close_program()


def check_scaled(desktop, what, window, size):
    """WINDOW's client area comes to SIZE at 150 %, within a pixel of rounding."""
    wanted = tuple(length * 3 // 2 for length in size)
    desktop.wait_until(f"{what} at {wanted}", lambda: all(
        abs(seen - length) <= 1 for seen, length in zip(desktop.client_area(window)[2:], wanted)))


def shown(desktop, executable, show):
    """Started through `start /min` the program is a taskbar entry only;
    through `start /max` its main menu fills the screen. Either way it
    ends with exit code 0 when the main menu is closed."""
    desktop.launch(executable, "start", show, "/wait")
    title = main_menu_title(program_folder(executable))

    def main_menu():
        return next((candidate for candidate in desktop.all_windows() if desktop.title(candidate) == title), None)

    desktop.main_window = desktop.wait_until("the main menu", main_menu, timeout=120)
    if show == "/min":
        desktop.wait_until("the main menu minimised", lambda: desktop.window_state(desktop.main_window) == "Iconic")
        if desktop.windows():
            raise Failure("a window of the program is on the screen after a minimised start")
    else:
        desktop.wait_until("the main menu maximised", lambda: "_NET_WM_STATE_MAXIMIZED_HORZ" in desktop.x(
            "xprop", "-id", str(desktop.main_window), "_NET_WM_STATE", check=False))
    desktop.close_program()


def command_line(desktop, version, executable):
    """--version and --help answer on the console the program was started
    from, with exit code 0."""
    name = os.path.splitext(os.path.basename(executable))[0]
    said = desktop.wine(executable, "--version").stdout.decode(errors="replace").replace("\r\n", "\n")
    if said != f"{name} {version}\n":
        raise Failure(f"--version wrote {said!r}, not {name} {version}")
    usage = desktop.wine(executable, "--help").stdout.decode(errors="replace")
    if not usage.startswith(f"Usage: {name} "):
        raise Failure(f"--help wrote {usage!r}")


def install(desktop, *arguments):
    """FOLDER:PROGRAM... MSI. A silent install for every user: each program in Program Files with
    its Start menu shortcut leading to it, started from there; a silent
    removal leaves none of it behind."""
    *programs, msi = arguments
    prefix = desktop.env["WINEPREFIX"]
    folder = os.path.join(prefix, "drive_c", "Program Files", "Zorbinek")
    # The Start menu of every user, where Windows puts the shortcuts of a
    # package installed for every user; Wine's installer puts them in the
    # installing user's own.
    menus = [os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs"),
             *glob.glob(os.path.join(prefix, "drive_c", "users", "*", "AppData", "Roaming", "Microsoft", "Windows",
                                     "Start Menu", "Programs"))]
    programs = [entry.split(":") for entry in programs]

    desktop.wine("msiexec", "/i", desktop.windows_path(msi), "/qn", timeout=300)
    if not os.listdir(os.path.join(folder, "licences")):
        raise Failure("the licences were not installed")
    shortcuts = []
    for folder_of_program, program in programs:
        executable = os.path.join(folder, program + ".exe")
        if not os.path.isfile(executable):
            raise Failure(f"{program}.exe is not in {folder}")
        name = expected(folder_of_program)["start menu"] + ".lnk"
        found = [os.path.join(menu, name) for menu in menus if os.path.isfile(os.path.join(menu, name))]
        if not found:
            raise Failure(f"no shortcut {name!r}; the Start menus hold "
                          f"{[os.listdir(menu) for menu in menus if os.path.isdir(menu)]}")
        with open(found[0], "rb") as link:
            target = f"C:\\Program Files\\Zorbinek\\{program}.exe".encode()
            if target not in link.read():
                raise Failure(f"the shortcut {name!r} does not lead to {target.decode()}")
        shortcuts += found

        desktop.start(executable)
        desktop.wait_active(desktop.main_window)
        desktop.close_program()

    desktop.wine("msiexec", "/x", desktop.windows_path(msi), "/qn", timeout=300)
    left = [path for path in [folder, *shortcuts] if os.path.exists(path)]
    if left:
        raise Failure(f"the removal left {left}")


if __name__ == "__main__":
    scenarios = {
        # As on Linux: the sheet opened with Return, three answers read off
        # the meter with their boxes, the sheet kept while closed, exit code 0.
        "menu_and_sheet": linux.menu_and_sheet,
        "about_box": about_box,
        "shown": shown,
        "command_line": command_line,
        "install": install,
        "scaled": scaled,
    }
    name, *arguments = sys.argv[1:]
    try:
        # Room for the main menu at 150 %.
        screen = (1600, 1200) if name == "scaled" else SCREEN
        with WineDesktop(f"wine-{name}-{os.path.basename(arguments[-1])}", screen) as desktop:
            scenarios[name](desktop, *arguments)
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
