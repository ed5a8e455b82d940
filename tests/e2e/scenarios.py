"""What a pupil does with the built programs, checked from outside.
Usage: scenarios.py SCENARIO [fractions|coordinates] EXECUTABLE"""

import json
import os

from desktop import BLACK, BUTTON_FACE, WHITE, Failure, TimedOut, run
from scoring import LOWEST, QUESTION, score_after

SHEET_TITLE = "Ćwiczenia!"
BOX_TITLE = "Information"
RULES_TITLE = "Ragulki Ulamków Zwyklych"
ADDITION_TITLE = "Dodawanie Ulamków Zwyklych!"

# Places on client areas: left, top, width, height.
ABOUT_BUTTON = (40, 344, 153, 57)    # main menu's Button2
ADDITION_BUTTON = (48, 64, 169, 65)  # rules menu's Button1

HERE = os.path.dirname(os.path.abspath(__file__))

# The score after each of the answers the tests give one after another on a
# fresh sheet: right, wrong and right again.
SCORES = (score_after(LOWEST, QUESTION["right"]),)
SCORES += (score_after(SCORES[0], QUESTION["wrong"]),)
SCORES += (score_after(SCORES[1], QUESTION["right"]),)


def window_definition(program, unit):
    """A window's definition, as the program builds the window from it."""
    with open(os.path.join(HERE, "..", "..", program, unit), encoding="utf-8") as file:
        return json.load(file)


def shown_text(control):
    """What a control of a definition shows: a label's or button's caption,
    a text box's lines."""
    return "\n".join(control["Lines"]) if control["Kind"] == "TMemo" else control["Caption"]


def expected(program):
    """What the tests expect of the program in folder PROGRAM, written by
    hand in its tests.json: among others, where its sheet's view begins when
    first opened ("first view"), and the questions answered here, right,
    wrong and right again, all with their message first, the last clear of
    the message box ("answered")."""
    return window_definition(program, "tests.json")


def source(program, key):
    """Where KEY of the program's tests.json is written, for a failure to
    point at."""
    return f'{program}/tests.json "{key}"'


def sheet_layout(program):
    """The places of a sheet's controls, in content coordinates (left, top,
    width, height), read from its definition."""
    definition = window_definition(program, "Unit7.json")
    rects = {c["Name"]: (c.get("Left"), c.get("Top"), c.get("Width"), c.get("Height")) for c in definition["Controls"]}
    questions = {question["Question"]: question for question in definition["Questions"]}
    first, second, third = (questions[name] for name in expected(program)["answered"])
    if second["WrongTiming"] != "MessageFirst":
        raise Failure(f"question {second['Question']} hides its pair before its message")
    layout = {
        "program": program,
        "at": (definition["Left"], definition["Top"]),
        "view": expected(program)["first view"],
        "right": rects[first["Right"]],
        "partner": rects[first["Wrong"]],
        "wrong": rects[second["Wrong"]],
        "wrong partner": rects[second["Right"]],
        "second right": rects[third["Right"]],
        "second partner": rects[third["Wrong"]],
        "gauge": rects["Gauge1"],
    }
    if "Memo2" in rects:
        layout["memo"] = rects["Memo2"]  # the editable task text
    return layout


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


class Sheet:
    """The exercise sheet on the screen; the view is how far down its
    content the client area begins."""

    def __init__(self, desktop, window, view):
        self.desktop, self.window, self.view = desktop, window, view

    def on_screen(self, left, top):
        x, y, _, _ = self.desktop.client_area(self.window)
        return x + left, y + top - self.view

    def click(self, rect):
        self.desktop.click(*self.on_screen(*centre(rect)))

    def button_drawn(self, rect):
        """A push button is on the screen exactly there: white top and left
        edges with the face inside. (Its lower part may lie under a box.)"""
        x, y = self.on_screen(*rect[:2])
        shot = self.desktop.shot()
        return (shot.pixel(x + 5, y) == WHITE and shot.pixel(x, y + 5) == WHITE
                and shot.pixel(x + 5, y + 5) == BUTTON_FACE)

    def button_gone(self, rect):
        """Hardly any button face is left there: the sheet picture shows."""
        x, y = self.on_screen(*rect[:2])
        width, height = rect[2:]
        return self.desktop.shot().count(x, y, width, height, BUTTON_FACE) < width * height // 20

    def gauge_shows(self, rect, percent):
        """On a row clear of its text the meter has a black frame, a black
        bar up to trunc(184 * percent / 100) and white beyond."""
        x, y = self.on_screen(*rect[:2])
        width = rect[2]
        bound = (width - 1) * percent // 100
        expected = [BLACK if column in (0, width - 1) or column < bound else WHITE for column in range(width)]
        return self.desktop.shot().row(x, y + 4, width) == expected

    def in_view(self, rect):
        return rect[1] >= self.view and rect[1] + rect[3] <= self.view + self.desktop.client_area(self.window)[3]

    def region(self, rect):
        x, y = self.on_screen(*rect[:2])
        return self.desktop.shot().region(x, y, *rect[2:])


def check_frame_at(desktop, window, place):
    """A window opens with its frame at its stored position, moved only as
    far as the window manager needs to keep the frame on the screen."""
    frame = desktop.frame(window)
    expected = tuple(max(0, min(place[axis], desktop.screen[axis] - frame[2 + axis])) for axis in (0, 1))
    slack = getattr(desktop, "place_slack", 0)
    if any(abs(frame[axis] - expected[axis]) > slack for axis in (0, 1)):
        raise Failure(f'"{desktop.title(window)}" opened at {frame[:2]}, not at {expected}')


def uncovered_point(desktop, window, cover):
    """A point of WINDOW's client area beside the frame of COVER."""
    x, y, width, height = desktop.client_area(window)
    cover_x, _, cover_width, _ = desktop.frame(cover)
    if x + width > cover_x + cover_width:
        return x + width - 3, y + height // 2
    if x < cover_x:
        return x + 2, y + height // 2
    raise Failure(f'"{desktop.title(cover)}" covers the whole width of "{desktop.title(window)}"')


def open_sheet(desktop, layout, view):
    """Enter on the main menu presses its focused exercises button."""
    desktop.wait_active(desktop.main_window)
    desktop.key("Return")
    window = desktop.wait_for_window(SHEET_TITLE)
    desktop.check_owned_by_main(window)
    desktop.wait_active(window)
    check_frame_at(desktop, window, layout["at"])
    return Sheet(desktop, window, view)


def close_sheet(desktop, sheet):
    """Closing through the window manager returns to the main menu."""
    desktop.key("alt+F4")
    desktop.wait_gone(SHEET_TITLE)
    desktop.wait_active(desktop.main_window)


def answer(desktop, sheet, layout, button, partner, score):
    """Clicks an answer button of timing message first; returns the picture
    of its message box, after which the pair has gone."""
    sheet.click(layout[button])
    box = desktop.wait_for_window(BOX_TITLE)
    if desktop.transient_for(box) != sheet.window:
        raise Failure(f"the message box is not transient for the sheet (WM_TRANSIENT_FOR: {desktop.transient_for(box)})")
    desktop.check_one_taskbar_entry()
    desktop.wait_active(box)
    button, partner = layout[button], layout[partner]
    desktop.wait_until(f"the pair to stay in sight behind the box (a question of {source(layout['program'], 'answered')})",
                       lambda: sheet.button_drawn(button) and sheet.button_drawn(partner))
    if sheet.in_view(layout["gauge"]):
        # The new score is on the screen before the box opens.
        desktop.wait_until(f"the gauge to show {score}%", lambda: sheet.gauge_shows(layout["gauge"], score))

    def box_picture():
        x, y, width, height = desktop.client_area(box)
        shot = desktop.shot()
        if shot.pixel(x + 2, y + 2) == BUTTON_FACE:
            return width, height, shot.region(x, y, width, height)
        return None

    picture = desktop.wait_until("the message box to be drawn", box_picture)
    desktop.key("Return")
    desktop.wait_gone(BOX_TITLE)
    desktop.wait_active(sheet.window)
    desktop.wait_until("the pair to go", lambda: sheet.button_gone(button) and sheet.button_gone(partner))
    return picture


def menu_and_sheet(desktop, program, executable):
    layout = sheet_layout(program)
    desktop.start(executable)
    if desktop.windows() != [desktop.main_window]:
        raise Failure("more than the main menu is on the screen at start")
    desktop.check_one_taskbar_entry()

    sheet = open_sheet(desktop, layout, layout["view"])
    desktop.wait_until(f"the first question's pair at the first view, {layout['view']} ({source(program, 'first view')})",
                       lambda: sheet.button_drawn(layout["right"]) and sheet.button_drawn(layout["partner"]))
    if sheet.in_view(layout["gauge"]):
        desktop.wait_until(f"the gauge to show {LOWEST}%", lambda: sheet.gauge_shows(layout["gauge"], LOWEST))

    # A right answer, a wrong one and another right one: the score goes up,
    # down and up again; both right answers show the same message, the
    # wrong one another.
    right = answer(desktop, sheet, layout, "right", "partner", SCORES[0])
    wrong = answer(desktop, sheet, layout, "wrong", "wrong partner", SCORES[1])
    right_again = answer(desktop, sheet, layout, "second right", "second partner", SCORES[2])
    if right != right_again:
        raise Failure("two right answers showed different message boxes")
    if right == wrong:
        raise Failure("a wrong answer showed the right-answer message box")

    if not sheet.in_view(layout["gauge"]):
        # The score panel lies above the first view: a click in the scroll
        # bar's track above its thumb pages up to the top.
        x, y, width, _ = desktop.client_area(sheet.window)
        desktop.click(x + width - 8, y + 24)
        sheet.view = 0
    desktop.wait_until(f"the gauge to show {SCORES[2]}%", lambda: sheet.gauge_shows(layout["gauge"], SCORES[2]))

    # While the sheet is open the main menu takes no input: neither a close
    # request, nor keys, nor clicks.
    desktop.close(desktop.main_window)
    desktop.x("xdotool", "key", "--window", str(desktop.main_window), "Return")
    desktop.click(*uncovered_point(desktop, desktop.main_window, sheet.window))
    desktop.wait_active(sheet.window)
    close_sheet(desktop, sheet)
    if desktop.program.poll() is not None:
        raise Failure("a close request to the main menu ended the program while the sheet was open")
    if desktop.windows() != [desktop.main_window]:
        raise Failure("input to the disabled main menu opened a window")

    # The focus is back on the exercises button; the sheet comes back as it
    # was left: same view, same score, same gaps.
    sheet = open_sheet(desktop, layout, sheet.view)
    desktop.wait_until(f"the gauge to still show {SCORES[2]}%", lambda: sheet.gauge_shows(layout["gauge"], SCORES[2]))
    if not (sheet.button_gone(layout["right"]) and sheet.button_gone(layout["partner"])):
        raise Failure("an answered pair came back")
    close_sheet(desktop, sheet)
    desktop.close_program()


def typed_text_kept(desktop, executable):
    """Polish text typed into the editable task text survives closing and
    reopening the coordinates sheet."""
    layout = sheet_layout("coordinates")
    desktop.start(executable)
    sheet = open_sheet(desktop, layout, layout["view"])
    memo = layout["memo"]
    desktop.wait_until("Button1 at the top of the first view", lambda: sheet.button_drawn(layout["right"]))
    untouched = sheet.region(memo)

    sheet.click(memo)
    desktop.key("z", "a", "ISO_Level3_Shift+z", "ISO_Level3_Shift+o", "ISO_Level3_Shift+l", "ISO_Level3_Shift+c")  # zażółć
    # Tab leaves the text box (its caret blinks) for Button1, already in view.
    desktop.key("Tab")
    typed = []

    def settled():
        typed.append(sheet.region(memo))
        return len(typed) > 1 and typed[-1] == typed[-2] and typed[-1] != untouched

    desktop.wait_until("the typed text to show", settled)
    close_sheet(desktop, sheet)
    sheet = open_sheet(desktop, layout, layout["view"])
    desktop.wait_until("the typed text to be there again", lambda: sheet.region(memo) == typed[-1])
    close_sheet(desktop, sheet)
    desktop.close_program()


def fractions_rules(desktop, executable):
    """Main menu, rules menu, rule window: three levels, closed one by one."""
    desktop.start(executable)
    desktop.wait_active(desktop.main_window)
    # Down goes from the exercises button to the rules button.
    desktop.key("Down", "Return")
    rules = desktop.wait_for_window(RULES_TITLE)
    desktop.check_owned_by_main(rules)
    desktop.wait_active(rules)
    check_frame_at(desktop, rules, (205, 65))
    x, y, _, _ = desktop.client_area(rules)
    left, top = centre(ADDITION_BUTTON)
    desktop.click(x + left, y + top)
    rule = desktop.wait_for_window(ADDITION_TITLE)
    desktop.check_owned_by_main(rule)
    desktop.wait_active(rule)
    check_frame_at(desktop, rule, (306, 128))
    if sorted(desktop.windows()) != sorted([desktop.main_window, rules, rule]):
        raise Failure("the three levels are not all on the screen")

    desktop.key("alt+F4")
    desktop.wait_gone(ADDITION_TITLE)
    desktop.wait_active(rules)
    desktop.key("alt+F4")
    desktop.wait_gone(RULES_TITLE)
    desktop.wait_active(desktop.main_window)
    desktop.close_program()


def about_box(desktop, executable):
    """The About box opens centred on the screen and Enter closes it."""
    desktop.start(executable)
    desktop.wait_active(desktop.main_window)
    x, y, _, _ = desktop.client_area(desktop.main_window)
    left, top = centre(ABOUT_BUTTON)
    desktop.click(x + left, y + top)
    about = desktop.wait_for_window("About")
    desktop.check_owned_by_main(about)
    desktop.wait_active(about)

    frame = desktop.frame(about)
    expected = ((desktop.screen[0] - frame[2]) // 2, (desktop.screen[1] - frame[3]) // 2)
    if abs(frame[0] - expected[0]) > 3 or abs(frame[1] - expected[1]) > 3:
        raise Failure(f"About box frame at {frame[:2]}, not centred at {expected}")

    desktop.key("Return")
    desktop.wait_gone("About")
    desktop.wait_active(desktop.main_window)
    # The focus went back to the About button: Enter opens the box again.
    desktop.key("Return")
    about = desktop.wait_for_window("About")
    desktop.wait_active(about)
    if desktop.frame(about) != frame:
        raise Failure("the About box opened elsewhere the second time")
    desktop.key("alt+F4")
    desktop.wait_gone("About")
    desktop.wait_active(desktop.main_window)
    desktop.close_program()


def wait_centred(desktop, window):
    """WINDOW's frame comes to rest centred on the screen, within 2 px."""
    def centred():
        left, top, width, height = desktop.frame(window)
        place = ((desktop.screen[0] - width) // 2, (desktop.screen[1] - height) // 2)
        offset = (left - place[0], top - place[1])
        seen.append(offset)
        return max(abs(offset[0]), abs(offset[1])) <= max(2, getattr(desktop, "place_slack", 0))

    seen = []
    try:
        desktop.wait_until("centring", centred)
    except TimedOut:
        raise Failure(f'"{desktop.title(window)}" frame is {seen[-1]} px off the centre of the screen')


def boxes_centred(desktop, executable):
    """The message box and the About box each appear with their own frames
    centred on the screen."""
    layout = sheet_layout("fractions")
    desktop.start(executable)
    sheet = open_sheet(desktop, layout, layout["view"])
    desktop.wait_until("the first question's pair", lambda: sheet.button_drawn(layout["right"]))
    sheet.click(layout["right"])
    box = desktop.wait_for_window(BOX_TITLE)
    desktop.wait_active(box)
    wait_centred(desktop, box)
    desktop.key("Return")
    desktop.wait_gone(BOX_TITLE)
    desktop.wait_active(sheet.window)
    close_sheet(desktop, sheet)

    x, y, _, _ = desktop.client_area(desktop.main_window)
    desktop.click(*centre((x + ABOUT_BUTTON[0], y + ABOUT_BUTTON[1], *ABOUT_BUTTON[2:])))
    about = desktop.wait_for_window("About")
    desktop.wait_active(about)
    wait_centred(desktop, about)
    desktop.key("Return")
    desktop.wait_gone("About")
    desktop.wait_active(desktop.main_window)
    desktop.close_program()


if __name__ == "__main__":
    run({
        "menu_and_sheet": menu_and_sheet,
        "typed_text_kept": typed_text_kept,
        "fractions_rules": fractions_rules,
        "about_box": about_box,
        "boxes_centred": boxes_centred,
    })
