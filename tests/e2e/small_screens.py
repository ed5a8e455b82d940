"""The programs on the small screens of school netbooks: every window's frame
lies inside the screen, and every answer button of the exercise sheet can be
pressed with the mouse, scrolled into view with the scroll bar where the
sheet is taller than the screen leaves it.
Usage: small_screens.py --screen=WIDTHxHEIGHT PROGRAM BUTTON EXECUTABLE
BUTTON is "first" or "second": which button of each question is pressed
(the other one goes with it), so that two runs press every button."""

from definitions import BOX_TITLE, FIRST_RULE_BUTTON, about_title, controls, expected, rect, source, window
from desktop import BUTTON_FACE, WHITE, Failure, run
from scenarios import Sheet, centre, click_about_button

BAR = 16  # the width of the scroll bar and the height of its arrow boxes
# From the top of the scroll bar's menu to the middle of its first item,
# "Scroll here".
SCROLL_HERE = 12


def questions(program):
    """The answer buttons as pairs, in the order of the first button of each
    in tab order. A question's two buttons stand on one row: each one's
    partner is the answer button nearest to it in height."""
    buttons = [control for control in window(program, "Unit7")["Controls"] if control["Kind"] == "TButton" and control.get("OnClick")]
    pairs = []
    for button in sorted(buttons, key=lambda control: control["TabOrder"]):
        if any(button in pair for pair in pairs):
            continue
        partner = min((other for other in buttons if other is not button), key=lambda other: abs(other["Top"] - button["Top"]))
        pairs.append((button, partner))
    return pairs


class ScrollBar:
    """The sheet's vertical scroll bar, worked with the mouse through the
    "Scroll here" of its menu, which puts the top of the thumb where the
    menu was opened, wherever the view was. A click on an arrow or in the
    track would not do on a loaded machine: the program repeats it from half
    a second on until it takes in the release, which a slow program may take
    in later than that, so such clicks move the view by any amount."""

    def __init__(self, desktop, sheet, content_height):
        self.desktop, self.sheet = desktop, sheet
        x, y, width, self.height = desktop.client_area(sheet.window)
        self.x = x + width - BAR // 2
        self.track_top = y + BAR
        self.end = content_height - self.height
        # The thumb is to the track between the arrows as the view is to
        # the content; the track left beside it stands for the whole range.
        track = self.height - 2 * BAR
        self.span = track - self.height * track // content_height

    def view_at(self, position):
        """The view the thumb stands for with its top POSITION pixels down
        the track, rounded to the nearest."""
        position = max(0, min(self.span, position))
        return (2 * position * self.end + self.span) // (2 * self.span)

    def scroll_to(self, view):
        """Scrolls as near to VIEW as a pixel of the thumb allows; returns
        the view scrolled to."""
        position = round(max(0, min(self.end, view)) * self.span / self.end)
        with self.desktop.step(f"scroll bar menu at {position} px down the track"):
            self.desktop.x("xdotool", "mousemove", "--sync", str(self.x), str(self.track_top + position), "click", "3")
        menu = self.desktop.wait_until("the scroll bar's menu", self.menu)
        left, top, width, _ = self.desktop.client_area(menu)
        self.desktop.click(left + width // 2, top + SCROLL_HERE)
        self.desktop.wait_until("the scroll bar's menu to go", lambda: self.menu() is None)
        return self.view_at(position)

    def menu(self):
        """The program's window on the screen besides the main menu and the
        sheet: the scroll bar's menu, while it is open."""
        others = [window for window in self.desktop.windows() if window not in (self.desktop.main_window, self.sheet.window)]
        return others[0] if others else None


def open_and_check(desktop, title, opened_by):
    opened_by()
    window = desktop.wait_for_window(title)
    desktop.wait_active(window)
    desktop.check_frame_on_screen(window)
    return window


def click_on(desktop, window, place):
    x, y, _, _ = desktop.client_area(window)
    desktop.click(x + centre(place)[0], y + centre(place)[1])


def check_frames_inside(desktop, program):
    """The main menu, the rules windows (where the rules window is a menu,
    its first button opens the first rule, Unit3) and the About box;
    afterwards the focus is on the main menu's exercises button again."""
    desktop.check_frame_on_screen(desktop.main_window)
    # Down goes from the exercises button to the rules button.
    menu = window(program, "Unit2")
    rules = open_and_check(desktop, menu["Caption"], lambda: desktop.key("Down", "Return"))
    titles = [menu["Caption"]]
    first_rule = controls(menu).get(FIRST_RULE_BUTTON, {})
    if first_rule.get("Kind") == "TButton" and first_rule.get("OnClick"):
        rule_title = window(program, "Unit3")["Caption"]
        open_and_check(desktop, rule_title, lambda: click_on(desktop, rules, rect(first_rule)))
        titles.insert(0, rule_title)
    for title in titles:
        desktop.key("alt+F4")
        desktop.wait_gone(title)
    desktop.wait_active(desktop.main_window)
    open_and_check(desktop, about_title(), lambda: click_about_button(desktop))
    desktop.key("Return")
    desktop.wait_gone(about_title())
    desktop.wait_active(desktop.main_window)
    desktop.key("Down")  # from the About button round to the exercises button


def small_screen(desktop, program, which, executable):
    desktop.start(executable)
    desktop.wait_active(desktop.main_window)
    check_frames_inside(desktop, program)

    sheet_title = window(program, "Unit7")["Caption"]
    sheet_window = open_and_check(desktop, sheet_title, lambda: desktop.key("Return"))
    sheet = Sheet(desktop, sheet_window, 0, sheet_title)
    # A sheet whose content the shrunk window holds whole has no scroll bar.
    content_height = expected(program)["sheet content height"]
    scrolls = content_height > desktop.client_area(sheet_window)[3]
    bar = ScrollBar(desktop, sheet, content_height) if scrolls else None

    def drawn_at(control, view):
        """CONTROL, a button, is drawn where the view VIEW puts it: white
        top and left edges round the face, inside a black line if it has
        the focus."""
        client_x, client_y, _, _ = desktop.client_area(sheet_window)
        x, y = client_x + control["Left"], client_y + control["Top"] - view
        shot = desktop.shot()
        return any(shot.pixel(x + 5, y + edge) == WHITE and shot.pixel(x + edge, y + 5) == WHITE
                   and shot.pixel(x + 5, y + 5) == BUTTON_FACE for edge in (0, 1))

    def show(control):
        """Scrolls with the bar, if the sheet has one, until CONTROL stands
        in the middle of the view, as far as the content goes; waits until
        the sheet is drawn there, which tells that the scroll has been done."""
        _, top, _, height = rect(control)
        view = bar.scroll_to(top - (bar.height - height) // 2) if bar else 0
        desktop.wait_until(f"{control['Name']} on the screen at view {view}", lambda: drawn_at(control, view))
        sheet.view = view
        if not sheet.in_view(rect(control)):
            raise Failure(f"{control['Name']} is not wholly in view at view {view}, "
                          f"the content {content_height} px high ({source(program, 'sheet content height')})")

    for pair in questions(program):
        button = pair[0] if which == "first" else pair[1]
        show(button)
        sheet.click(rect(button))
        box = desktop.wait_for_window(BOX_TITLE)
        desktop.wait_active(box)
        desktop.check_frame_on_screen(box)
        desktop.key("Return")
        desktop.wait_gone(BOX_TITLE)
        desktop.wait_active(sheet_window)
    desktop.key("alt+F4")
    desktop.wait_gone(sheet_title)
    desktop.close_program()


if __name__ == "__main__":
    run({"small_screen": small_screen})
