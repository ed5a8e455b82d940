"""The programs on the small screens of school netbooks: every window's frame
lies inside the screen, and every answer button of the exercise sheet can be
scrolled into view with the scroll bar and pressed with the mouse.
Usage: small_screens.py --screen=WIDTHxHEIGHT PROGRAM BUTTON EXECUTABLE
BUTTON is "first" or "second": which button of each question is pressed
(the other one goes with it), so that two runs press every button."""

from desktop import BUTTON_FACE, WHITE, Failure, run
from scenarios import ABOUT_BUTTON, ADDITION_BUTTON, ADDITION_TITLE, BOX_TITLE, SHEET_TITLE, Sheet, centre, expected, window_definition

ARROW_STEP = 8
BAR = 16  # the width of the scroll bar and the height of its arrow boxes


def questions(program):
    """The answer buttons as pairs, in the order of the first button of each
    in tab order. A question's two buttons stand on one row: each one's
    partner is the answer button nearest to it in height."""
    buttons = [control for control in window_definition(program, "Unit7.json")["Controls"] if control["Kind"] == "TButton" and control.get("OnClick")]
    pairs = []
    for button in sorted(buttons, key=lambda control: control["TabOrder"]):
        if any(button in pair for pair in pairs):
            continue
        partner = min((other for other in buttons if other is not button), key=lambda other: abs(other["Top"] - button["Top"]))
        pairs.append((button, partner))
    return pairs


def rect(control):
    return control["Left"], control["Top"], control["Width"], control["Height"]


class ScrollBar:
    """The sheet's vertical scroll bar, worked with the mouse."""

    def __init__(self, desktop, sheet, content_height):
        self.desktop, self.sheet = desktop, sheet
        x, y, width, self.height = desktop.client_area(sheet.window)
        self.x = x + width - BAR // 2
        self.top, self.bottom = y, y + self.height
        self.end = content_height - self.height

    def click(self, y, times):
        if times > 0:
            self.desktop.x("xdotool", "mousemove", "--sync", str(self.x), str(y),
                           "click", "--repeat", str(times), "--delay", "15", "1")

    def to_top(self):
        """Pages up from anywhere (a click on the thumb itself does nothing),
        then the up arrow covers what the thumb hid."""
        self.click(self.top + BAR + 2, self.end // self.height + 2)
        self.click(self.top + BAR // 2, 4)
        self.sheet.view = 0

    def step(self, distance):
        """The arrows, as many steps as DISTANCE asks, down or up."""
        steps = -(-abs(distance) // ARROW_STEP)
        self.click(self.bottom - BAR // 2 if distance > 0 else self.top + BAR // 2, steps)

    def down_to(self, view):
        """From the top, whole pages while the thumb is far from the bottom
        of its track, then the down arrow, 8 px a click."""
        pages = max(0, min(view, self.end - 2 * self.height) // self.height)
        self.click(self.bottom - BAR - 2, pages)
        steps = -(-(view - pages * self.height) // ARROW_STEP)
        self.click(self.bottom - BAR // 2, steps)
        self.sheet.view = min(self.end, pages * self.height + steps * ARROW_STEP)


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
    """The main menu, the rules windows and the About box; afterwards the
    focus is on the main menu's exercises button again."""
    desktop.check_frame_on_screen(desktop.main_window)
    # Down goes from the exercises button to the rules button.
    rules_title = window_definition(program, "Unit2.json")["Caption"]
    rules = open_and_check(desktop, rules_title, lambda: desktop.key("Down", "Return"))
    titles = [rules_title]
    if program == "fractions":
        open_and_check(desktop, ADDITION_TITLE, lambda: click_on(desktop, rules, ADDITION_BUTTON))
        titles.insert(0, ADDITION_TITLE)
    for title in titles:
        desktop.key("alt+F4")
        desktop.wait_gone(title)
    desktop.wait_active(desktop.main_window)
    open_and_check(desktop, "About", lambda: click_on(desktop, desktop.main_window, ABOUT_BUTTON))
    desktop.key("Return")
    desktop.wait_gone("About")
    desktop.wait_active(desktop.main_window)
    desktop.key("Down")  # from the About button round to the exercises button


def small_screen(desktop, program, which, executable):
    desktop.start(executable)
    desktop.wait_active(desktop.main_window)
    check_frames_inside(desktop, program)

    window = open_and_check(desktop, SHEET_TITLE, lambda: desktop.key("Return"))
    sheet = Sheet(desktop, window, 0)
    bar = ScrollBar(desktop, sheet, expected(program)["sheet content height"])

    def view_showing(control, near):
        """The view at which CONTROL, a button, is drawn, near the view
        NEAR: clicks on the bar may be lost or repeat on a loaded machine,
        and the focus scrolls by any amount."""
        left, top, _, _ = rect(control)
        x, y, _, _ = desktop.client_area(window)
        shot = desktop.shot()
        views = sorted(range(max(0, near - 200), min(bar.end, near + 200) + 1), key=lambda view: abs(view - near))
        for view in views:
            left_on_screen, top_on_screen = x + left, y + top - view
            if not y <= top_on_screen < y + bar.height - 6:
                continue
            # White top and left edges round the face; the focused button
            # has a black line outside them.
            for edge in (0, 1):
                if (shot.pixel(left_on_screen + 5, top_on_screen + edge) == WHITE
                        and shot.pixel(left_on_screen + edge, top_on_screen + 5) == WHITE
                        and shot.pixel(left_on_screen + 5, top_on_screen + 5) == BUTTON_FACE):
                    return (view,)
        return None

    def show(control):
        """Scrolls with the bar until CONTROL is wholly in view."""
        _, top, _, height = rect(control)
        target = max(0, top + height - bar.height)
        bar.to_top()
        bar.down_to(target)
        for _ in range(5):
            sheet.view, = desktop.wait_until(f"{control['Name']} on the screen", lambda: view_showing(control, target))
            if sheet.in_view(rect(control)):
                return
            bar.step(target - sheet.view)
        raise Failure(f"{control['Name']} cannot be brought wholly into view")

    for pair in questions(program):
        button = pair[0] if which == "first" else pair[1]
        show(button)
        sheet.click(rect(button))
        box = desktop.wait_for_window(BOX_TITLE)
        desktop.wait_active(box)
        desktop.check_frame_on_screen(box)
        desktop.key("Return")
        desktop.wait_gone(BOX_TITLE)
        desktop.wait_active(window)
    desktop.key("alt+F4")
    desktop.wait_gone(SHEET_TITLE)
    desktop.close_program()


if __name__ == "__main__":
    run({"small_screen": small_screen})
