"""A blind pupil's walk through an exercise sheet with the real screen
reader, keyboard only, checked by what the voice is given to say: the sheet
opened from the main menu with Space, every stop of the Tab order heard
(each answer with its question and its value; on the coordinates sheet with
its section, task and figure, point by point), then three quick answers with
the score heard in each message box, closed with Return.
Usage, with Debian's python3:
  /usr/bin/python3 by_ear.py by_ear fractions|coordinates EXECUTABLE
The expectations come from the sheet's definition through the table of
spoken forms written by hand. What was said is left in
by_ear-PROGRAM-speech.txt in the working folder. With BY_EAR_UNCHECKED=1
the walk is only recorded, for a program known to fail it."""

import os

import own_bus

if __name__ == "__main__":
    own_bus.rerun_inside()

import listening  # noqa: E402

from desktop import MENU_TITLE, Failure, run  # noqa: E402
from scenarios import BOX_TITLE, SCORES, SHEET_TITLE, close_sheet, expected, shown_text, window_definition  # noqa: E402
from scoring import QUESTION  # noqa: E402
from spoken import spoken  # noqa: E402


def figure_points(sheet, section):
    """What must be said of each point on the figure a section names: on
    which side of each axis it lies, or that it lies on the axis."""
    controls = {control["Name"]: control for control in sheet["Controls"]}
    figure = section.get("Figure")
    if figure is None:
        return []
    side = lambda steps, axis, positive, negative: (
        f"na osi {axis}" if steps == 0 else rf"[\w ]+ w {positive if steps > 0 else negative} od osi {axis}")
    for drawn in sheet.get("Figures", []):
        caption = drawn.get("Caption")
        if drawn["Image"] == figure or (caption and controls[caption]["Caption"] == controls[figure]["Caption"]):
            return [rf"Punkt {name} leży {side(x, 'pionowej', 'prawo', 'lewo')}(?: i |, ){side(y, 'poziomej', 'górę', 'dół')}\."
                    for name, x, y in drawn.get("Points", [])]
    return []


def focus_stops(sheet):
    """Each stop of the sheet's Tab order, with what must be heard there:
    (control, texts that must be said, patterns its figure's points must match)."""
    controls = {control["Name"]: control for control in sheet["Controls"]}
    text = lambda name: shown_text(controls[name])
    section_of = {question: section for section in sheet.get("Sections", []) for question in section["Questions"]}
    heard_at = {}
    for question in sheet["Questions"]:
        section = section_of.get(question["Question"], {})
        # What the answer is to: the section's heading, task and figure
        # label, then the question itself; a task in a text box of its own
        # is heard at that box, once.
        context = [text(section[part]) for part in ("Heading", "Task", "Figure")
                   if part in section and controls[section[part]]["Kind"] != "TImage"]
        if controls[question["AskedBy"]]["Kind"] != "TMemo":
            context.append(text(question["AskedBy"]))
        for button in (question["Right"], question["Wrong"]):
            heard_at[button] = ([text(button), *context], figure_points(sheet, section))
    stops = sorted((control for control in sheet["Controls"] if "TabOrder" in control), key=lambda control: control["TabOrder"])
    return [(control["Name"], *heard_at.get(control["Name"], ([text(control["Name"])], []))) for control in stops]


def by_ear(desktop, program, executable):
    checked = os.environ.get("BY_EAR_UNCHECKED") != "1"
    sheet = window_definition(program, "Unit7.json")
    menu = window_definition(program, "Unit1.json")
    controls = {control["Name"]: control for control in sheet["Controls"]}
    questions = {question["Question"]: question for question in sheet["Questions"]}
    stops = focus_stops(sheet)
    said = lambda texts: [spoken(text) for text in texts]
    ear = listening.Listener(desktop, checked)
    try:
        ear.start()
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # Built with AddressSanitizer, a leak is traced through Qt's own
        # frames too, so that those of its accessibility bridge are known by
        # name (tests/robustness/lsan.supp).
        desktop.env["ASAN_OPTIONS"] = ":".join(filter(None, [desktop.env.get("ASAN_OPTIONS"), "fast_unwind_on_malloc=0"]))
        desktop.start(executable)
        first_button = min((c for c in menu["Controls"] if "TabOrder" in c), key=lambda c: c["TabOrder"])
        ear.hear("the main menu", MENU_TITLE, spoken(first_button["Caption"]))

        desktop.key("space")
        desktop.wait_active(desktop.wait_for_window(SHEET_TITLE))
        name, texts, points = stops[0]
        ear.hear(f"the sheet at {name}", SHEET_TITLE, *said(texts), *expected(program).get("first answer heard with", []), patterns=points)
        # A text box's line at the caret is read as it stands, symbols too,
        # as a braille display shows it; its spoken form follows.
        boxes = {control["Name"] for control in sheet["Controls"] if control["Kind"] == "TMemo"}
        for name, texts, points in stops[1:] + stops[:1]:
            desktop.key("Tab")
            ear.hear(f"the stop {name}", *said(texts), patterns=points, as_written=name in boxes)

        # Three quick answers, each pressed as soon as its button is heard:
        # right, wrong and right again. The score is heard in every message.
        # Back on the sheet the answered pair is gone unheard; the focus
        # went with it, and the next Tab begins the order again at the first
        # question left.
        order = [name for name, _, _ in stops]
        heard_at = {name: texts for name, texts, _ in stops}
        focus = 0
        for asked, button, score in zip(expected(program)["answered"], ("Right", "Wrong", "Right"), SCORES):
            pair = (questions[asked]["Right"], questions[asked]["Wrong"])
            while order[focus] != questions[asked][button]:
                desktop.key("Tab")
                focus = (focus + 1) % len(order)
                ear.hear(f"the stop {order[focus]}", *said(heard_at[order[focus]]), as_written=order[focus] in boxes)
            desktop.key("space")
            desktop.wait_active(desktop.wait_for_window(BOX_TITLE))
            message = QUESTION["right message"] if button == "Right" else QUESTION["wrong message"]
            ear.hear(f"the message of {asked}", spoken(message), spoken(f"Twoje wyniki: {score} procent"))
            desktop.key("Return")
            desktop.wait_gone(BOX_TITLE)
            closed = ear.said_up_to
            ear.hear("the sheet after the box", SHEET_TITLE)
            order, focus = [name for name in order if name not in pair], 0
            if order:
                desktop.key("Tab")
                ear.hear(f"the stop {order[0]} after the box", *said(heard_at[order[0]]))
            answered = [spoken(shown_text(controls[name])) for name in pair]
            if checked and any(caption in ear.said_since(closed) for caption in answered):
                raise Failure(f"the answered, hidden pair of {asked} was announced: {ear.said_since(closed)!r}")
        ear.check_no_symbol_names()
        close_sheet(desktop, None)
        desktop.close_program()
    finally:
        ear.save(os.path.abspath(f"by_ear-{program}-speech.txt"), os.path.abspath(f"by_ear-{program}-orca-debug.txt"))


if __name__ == "__main__":
    run({"by_ear": by_ear})
