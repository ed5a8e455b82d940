"""What a pupil does with the built programs, checked from outside.
Usage: scenarios.py SCENARIO [fractions|coordinates] EXECUTABLE"""

from definitions import (ABOUT_BUTTON, BOX_TITLE, DRAWN_FRAME, FIRST_RULE_BUTTON, MEASURED_IN, about_title, box_frame, control,
                         editable_boxes, expected, gauge, place, question_named, rect, source, window)
from desktop import BLACK, BUTTON_FACE, WHITE, Failure, TimedOut, run
from scoring import LOWEST, score_after, worth_of


def answered(program):
    """The questions answered here one after another on a fresh sheet, as
    the program's tests.json names them ("answered"): right, wrong and right
    again, each with the button pressed and its partner, the score after it
    and the message its box shows, from the question's worth."""
    sheet = window(program, "Unit7")
    named = question_named(sheet)
    score, answers = LOWEST, []
    for name, right in zip(expected(program)["answered"], (True, False, True)):
        question, worth = named[name], worth_of(named[name])
        score = score_after(score, worth["right" if right else "wrong"])
        pressed, partner = (question["Right"], question["Wrong"]) if right else (question["Wrong"], question["Right"])
        answers.append({"question": name, "pressed": rect(control(sheet, pressed)), "partner": rect(control(sheet, partner)),
                        "score": score, "message": worth["right message" if right else "wrong message"]})
    if named[expected(program)["answered"][1]]["WrongTiming"] != "MessageFirst":
        raise Failure(f"question {answers[1]['question']} hides its pair before its message ({source(program, 'answered')})")
    return answers


def sheet_layout(program):
    """The places of a sheet's controls, in content coordinates (left, top,
    width, height), read from its definition."""
    definition = window(program, "Unit7")
    layout = {
        "program": program,
        "title": definition["Caption"],
        "at": place(definition),
        "view": expected(program)["first view"],
        "answers": answered(program),
        "gauge": rect(gauge(definition)),
    }
    layout["right"], layout["partner"] = layout["answers"][0]["pressed"], layout["answers"][0]["partner"]
    boxes = editable_boxes(definition)
    if boxes:
        layout["memo"] = rect(boxes[0])  # the editable task text
    return layout


def main_menu_button(program, name):
    """A button of the main menu of PROGRAM, in client coordinates."""
    return rect(control(window(program, "Unit1"), name))


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


class Sheet:
    """The exercise sheet on the screen; the view is how far down its
    content the client area begins."""

    def __init__(self, desktop, window, view, title):
        self.desktop, self.window, self.view, self.title = desktop, window, view, title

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
    window = desktop.wait_for_window(layout["title"])
    desktop.check_owned_by_main(window)
    desktop.wait_active(window)
    check_frame_at(desktop, window, layout["at"])
    check_as_measured(desktop, window, "the sheet")
    return Sheet(desktop, window, view, layout["title"])


def close_sheet(desktop, title):
    """Closing the sheet titled TITLE through the window manager returns to
    the main menu."""
    desktop.key("alt+F4")
    desktop.wait_gone(title)
    desktop.wait_active(desktop.main_window)


def check_as_measured(desktop, window, what, size=None):
    """WINDOW's frame is drawn as measured (desktop.json), as large as SIZE
    at most where given: the check of a program's tests.json leaves a
    message box that room beside the buttons answered. Only on the desktop
    of those measures."""
    if not getattr(desktop, "as_measured", True):
        return
    frame, client = desktop.frame(window), desktop.client_area(window)
    if (client[0] - frame[0], client[1] - frame[1]) != (DRAWN_FRAME[0], DRAWN_FRAME[2]):
        raise Failure(f"{what}'s client area lies {client[0] - frame[0]}, {client[1] - frame[1]} inside its frame, "
                      f"not {DRAWN_FRAME[0]}, {DRAWN_FRAME[2]} as {MEASURED_IN} says")
    if size is None or (frame[2] <= size[0] and frame[3] <= size[1]):
        return
    raise Failure(f"{what}'s frame is {frame[2]}x{frame[3]}, larger than the {size[0]}x{size[1]} measured in {MEASURED_IN}")


def answer(desktop, sheet, layout, step):
    """Clicks the answer button of STEP, one of the layout's answers, of
    timing message first; returns the picture of its message box, after
    which the pair has gone."""
    button, partner, score = step["pressed"], step["partner"], step["score"]
    sheet.click(button)
    box = desktop.wait_for_window(BOX_TITLE)
    if desktop.transient_for(box) != sheet.window:
        raise Failure(f"the message box is not transient for the sheet (WM_TRANSIENT_FOR: {desktop.transient_for(box)})")
    desktop.check_one_taskbar_entry()
    desktop.wait_active(box)
    measured = box_frame(step["message"])
    if measured is None:
        raise Failure(f"{MEASURED_IN} gives no size of the box showing {step['message']!r}")
    check_as_measured(desktop, box, f"the box showing {step['message']!r}", measured)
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
    # The boxes of answers whose messages are the same look the same.
    steps = layout["answers"]
    right, wrong, right_again = (answer(desktop, sheet, layout, step) for step in steps)
    if (right == right_again) != (steps[0]["message"] == steps[2]["message"]):
        raise Failure(f"two right answers, with the messages {steps[0]['message']!r} and {steps[2]['message']!r}, "
                      f"showed {'the same' if right == right_again else 'different'} message boxes")
    if right == wrong:
        raise Failure("a wrong answer showed the right-answer message box")
    last = steps[-1]["score"]

    if not sheet.in_view(layout["gauge"]):
        # The score panel lies above the first view: a click in the scroll
        # bar's track above its thumb pages up to the top.
        x, y, width, _ = desktop.client_area(sheet.window)
        desktop.click(x + width - 8, y + 24)
        sheet.view = 0
    desktop.wait_until(f"the gauge to show {last}%", lambda: sheet.gauge_shows(layout["gauge"], last))

    # While the sheet is open the main menu takes no input: neither a close
    # request, nor keys, nor clicks.
    desktop.close(desktop.main_window)
    desktop.x("xdotool", "key", "--window", str(desktop.main_window), "Return")
    desktop.click(*uncovered_point(desktop, desktop.main_window, sheet.window))
    desktop.wait_active(sheet.window)
    close_sheet(desktop, sheet.title)
    if desktop.program.poll() is not None:
        raise Failure("a close request to the main menu ended the program while the sheet was open")
    if desktop.windows() != [desktop.main_window]:
        raise Failure("input to the disabled main menu opened a window")

    # The focus is back on the exercises button; the sheet comes back as it
    # was left: same view, same score, same gaps.
    sheet = open_sheet(desktop, layout, sheet.view)
    desktop.wait_until(f"the gauge to still show {last}%", lambda: sheet.gauge_shows(layout["gauge"], last))
    if not (sheet.button_gone(layout["right"]) and sheet.button_gone(layout["partner"])):
        raise Failure("an answered pair came back")
    close_sheet(desktop, sheet.title)
    desktop.close_program()


def typed_text_kept(desktop, executable):
    """Polish text typed into the editable task text survives closing and
    reopening the sheet."""
    desktop.start(executable)
    layout = sheet_layout(desktop.folder)
    sheet = open_sheet(desktop, layout, layout["view"])
    memo = layout["memo"]
    desktop.wait_until("the first answer button in the first view", lambda: sheet.button_drawn(layout["right"]))
    untouched = sheet.region(memo)

    sheet.click(memo)
    desktop.key("z", "a", "ISO_Level3_Shift+z", "ISO_Level3_Shift+o", "ISO_Level3_Shift+l", "ISO_Level3_Shift+c")  # zażółć
    # Tab leaves the text box (its caret blinks) for the next control.
    desktop.key("Tab")
    typed = []

    def settled():
        typed.append(sheet.region(memo))
        return len(typed) > 1 and typed[-1] == typed[-2] and typed[-1] != untouched

    desktop.wait_until("the typed text to show", settled)
    close_sheet(desktop, sheet.title)
    sheet = open_sheet(desktop, layout, layout["view"])
    desktop.wait_until("the typed text to be there again", lambda: sheet.region(memo) == typed[-1])
    close_sheet(desktop, sheet.title)
    desktop.close_program()


def fractions_rules(desktop, executable):
    """Main menu, rules menu, rule window: three levels, closed one by one.
    The rules menu's first button opens the first rule, Unit3."""
    desktop.start(executable)
    menu, first_rule = window(desktop.folder, "Unit2"), window(desktop.folder, "Unit3")
    desktop.wait_active(desktop.main_window)
    # Down goes from the exercises button to the rules button.
    desktop.key("Down", "Return")
    rules = desktop.wait_for_window(menu["Caption"])
    desktop.check_owned_by_main(rules)
    desktop.wait_active(rules)
    check_frame_at(desktop, rules, place(menu))
    x, y, _, _ = desktop.client_area(rules)
    left, top = centre(rect(control(menu, FIRST_RULE_BUTTON)))
    desktop.click(x + left, y + top)
    rule = desktop.wait_for_window(first_rule["Caption"])
    desktop.check_owned_by_main(rule)
    desktop.wait_active(rule)
    check_frame_at(desktop, rule, place(first_rule))
    if sorted(desktop.windows()) != sorted([desktop.main_window, rules, rule]):
        raise Failure("the three levels are not all on the screen")

    desktop.key("alt+F4")
    desktop.wait_gone(first_rule["Caption"])
    desktop.wait_active(rules)
    desktop.key("alt+F4")
    desktop.wait_gone(menu["Caption"])
    desktop.wait_active(desktop.main_window)
    desktop.close_program()


def click_about_button(desktop, scale=1):
    """Clicks the main menu's About button, with the window scaled by SCALE."""
    x, y, _, _ = desktop.client_area(desktop.main_window)
    left, top = centre(main_menu_button(desktop.folder, ABOUT_BUTTON))
    desktop.click(x + int(left * scale), y + int(top * scale))


def about_box(desktop, executable):
    """The About box opens centred on the screen and Enter closes it."""
    desktop.start(executable)
    desktop.wait_active(desktop.main_window)
    click_about_button(desktop)
    about = desktop.wait_for_window(about_title())
    desktop.check_owned_by_main(about)
    desktop.wait_active(about)

    frame = desktop.frame(about)
    expected = ((desktop.screen[0] - frame[2]) // 2, (desktop.screen[1] - frame[3]) // 2)
    if abs(frame[0] - expected[0]) > 3 or abs(frame[1] - expected[1]) > 3:
        raise Failure(f"About box frame at {frame[:2]}, not centred at {expected}")

    desktop.key("Return")
    desktop.wait_gone(about_title())
    desktop.wait_active(desktop.main_window)
    # The focus went back to the About button: Enter opens the box again.
    desktop.key("Return")
    about = desktop.wait_for_window(about_title())
    desktop.wait_active(about)
    if desktop.frame(about) != frame:
        raise Failure("the About box opened elsewhere the second time")
    desktop.key("alt+F4")
    desktop.wait_gone(about_title())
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
    desktop.start(executable)
    layout = sheet_layout(desktop.folder)
    sheet = open_sheet(desktop, layout, layout["view"])
    desktop.wait_until("the first question's pair", lambda: sheet.button_drawn(layout["right"]))
    sheet.click(layout["right"])
    box = desktop.wait_for_window(BOX_TITLE)
    desktop.wait_active(box)
    wait_centred(desktop, box)
    desktop.key("Return")
    desktop.wait_gone(BOX_TITLE)
    desktop.wait_active(sheet.window)
    close_sheet(desktop, sheet.title)

    click_about_button(desktop)
    about = desktop.wait_for_window(about_title())
    desktop.wait_active(about)
    wait_centred(desktop, about)
    desktop.key("Return")
    desktop.wait_gone(about_title())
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
