"""A blind pupil's walk through an exercise sheet with the real screen
reader, keyboard only, checked by what the voice is given to say: the sheet
opened from the main menu with Space, then every question answered, each
reached with Tab from where the focus stands, pressed with Space and its
message box closed with Return: right, but for the first question whose
wrong answer hides its pair first. At each stop the answer is heard with
its question; where the pupil first comes into a section, first its
heading, task and figure, point by point; coming back, its heading; no
figure twice. After each box the first answer button left is heard at
once, whichever way round the answer went, and after the last one that no
question is left. A text box says its text once, in its spoken form. The
score is heard once per answer, in the box. The words heard
stay within the bound in the program's tests.json, and every word is
Polish (or a number).
Usage, with Debian's python3:
  /usr/bin/python3 by_ear.py by_ear fractions|coordinates EXECUTABLE
  /usr/bin/python3 by_ear.py rules_by_ear fractions EXECUTABLE (its rule windows)
The expectations come from the sheet's definition through the table of
spoken forms written by hand. What was said is left in
by_ear-PROGRAM-speech.txt in the working folder. With BY_EAR_UNCHECKED=1
the walk is only recorded, for a program known to fail it."""

import os
import re

import own_bus

if __name__ == "__main__":
    own_bus.rerun_inside()

import listening  # noqa: E402

from definitions import (BOX_TITLE, expected, main_menu_title, question_named, questions, score_label, sections,  # noqa: E402
                         shown_text, source, tab_order, window, window_captioned)
from desktop import Failure, run  # noqa: E402
from scenarios import close_sheet  # noqa: E402
from scoring import LOWEST, score_after, worth_of  # noqa: E402
from spoken import NO_QUESTION_LEFT, NOT_IN_THE_DICTIONARY, spoken  # noqa: E402


def figure_points(sheet, section):
    """What must be said of each point on the figure a section names (its
    picture, one of the sheet's Figures): on which side of each axis it
    lies, or that it lies on the axis."""
    figure = section.get("Figure")
    if figure is None:
        return []
    side = lambda steps, axis, positive, negative: (
        f"na osi {axis}" if steps == 0 else rf"[\w ]+ w {positive if steps > 0 else negative}")
    for drawn in sheet.get("Figures", []):
        if drawn["Image"] == figure:
            return [rf"Punkt {name} leży {side(x, 'pionowej', 'prawo', 'lewo')}(?: i |, ){side(y, 'poziomej', 'górę', 'dół')}\."
                    for name, x, y in drawn.get("Points", [])]
    return []


class Sheet:
    """The sheet as the pupil walks it: its tab order, what is left of it,
    the section the pupil is in, and what must be heard at each stop."""

    def __init__(self, definition):
        self.title = definition["Caption"]
        self.score_label = score_label(definition)
        self.controls = {control["Name"]: control for control in definition["Controls"]}
        self.order = tab_order(definition)
        self.question_of = {button: question for question in questions(definition)
                            for button in (question["Right"], question["Wrong"])}
        self.section_of = {}
        named = question_named(definition)
        for section in sections(definition):
            section["points"] = figure_points(definition, section)
            for name in section["Questions"]:
                question = named[name]
                for control in (question["Right"], question["Wrong"], question["AskedBy"], section.get("Task")):
                    if control in self.order:
                        self.section_of[control] = section
        self.section = None  # where the pupil is
        self.heard = []  # the sections whose context was told
        self.figures_heard = set()  # and the figures, by their points
        self.previous = None  # the control the focus was at

    def text(self, name):
        return shown_text(self.controls[name])

    def is_box(self, name):
        return self.controls[name]["Kind"] == "TMemo"

    def questions_left(self):
        return any(name in self.question_of for name in self.order)

    def answered(self, question):
        self.order = [name for name in self.order if name not in (question["Right"], question["Wrong"])]

    def come_to(self, name):
        """What must be heard as the focus comes to NAME, in this order: the
        section's context where the pupil first comes into it (its heading
        where the pupil comes back), the patterns its figure's points match,
        the question and the answer; then what must not be heard (the figure,
        once told, also where two sections share it) and whether it may be
        read as written (a text box the pupil may type into, whose line is read
        as it stands). Coming from the other answer of the same question, the
        answer alone is heard."""
        section = self.section_of.get(name, {})
        entering = section is not self.section
        partner, self.previous = self.question_of.get(self.previous) is self.question_of.get(name, {}), name
        first = bool(section) and not any(heard is section for heard in self.heard)
        self.section = section or self.section
        if first:
            self.heard.append(section)
        points = section.get("points", [])
        figure_new = tuple(points) not in self.figures_heard
        if section and not self.is_box(name):
            self.figures_heard.add(tuple(points))
        question = self.question_of.get(name)
        if self.is_box(name):
            # Read only, a box says its text once, in its spoken form alone.
            editable = not self.controls[name].get("ReadOnly", False)
            return ([spoken(self.text(section["Heading"]))] if section else []), [], [spoken(self.text(name))], [], editable
        if question is None:
            return [], [], [spoken(self.text(name))], [], False
        asked = [] if self.is_box(question["AskedBy"]) else [spoken(self.text(question["AskedBy"]))]
        own = asked + [spoken(self.text(name))]
        new_points, unheard = (points, []) if figure_new else ([], points)
        if not entering or not section:
            return [], new_points, own[-1:] if partner else own, unheard, False
        if not first:
            return [spoken(self.text(section["Heading"]))], new_points, own, unheard, False
        context = [spoken(self.text(section[part])) for part in ("Heading", "Task", "Figure")
                   if part in section and self.controls[section[part]]["Kind"] != "TImage"]
        if self.is_box(question["AskedBy"]):
            context.append(spoken(self.text(question["AskedBy"])))
        return context, new_points, own, unheard, False

    def first_answer_left(self):
        """Where the focus is after a box: the first answer button left in
        tab order, or the first control once none is; None once no control
        is left."""
        return next((name for name in self.order if name in self.question_of), self.order[0] if self.order else None)


def in_order(said, before, patterns, after):
    """Whether SAID holds the texts BEFORE in their order, then what the
    PATTERNS match (in any order among themselves), then the texts AFTER,
    each as whole words."""
    before, after = ([" ".join(text.split()) for text in texts] for texts in (before, after))
    position = 0
    for text in before:
        position = listening.phrase_at(said, text, position)
        if position is None:
            return False
    if patterns:
        ends = [match.end() for match in (re.compile(pattern).search(said, position) for pattern in patterns) if match]
        if len(ends) < len(patterns):
            return False
        position = max(ends)
    for text in after:
        position = listening.phrase_at(said, text, position)
        if position is None:
            return False
    return True


def polish_dictionary_misses(words, program):
    """The words Debian's Polish dictionary (hunspell-pl) does not hold, but
    for those the table allows and the program's own product name."""
    import subprocess
    result = subprocess.run(["hunspell", "-d", "pl_PL", "-l"], input="\n".join(words), capture_output=True,
                            text=True, timeout=60, check=True)
    allowed = NOT_IN_THE_DICTIONARY | {expected(program)["product"]}
    return {word for word in result.stdout.split() if word not in allowed and word.capitalize() not in allowed}


def by_ear(desktop, program, executable):
    checked = os.environ.get("BY_EAR_UNCHECKED") != "1"
    sheet = Sheet(window(program, "Unit7"))
    menu = window(program, "Unit1")
    menu_title = main_menu_title(program)
    ear = listening.Listener(desktop, checked)
    keys = []

    def press(*names):
        keys.extend(names)
        desktop.key(*names)

    def fail(message):
        if checked:
            raise Failure(message)

    def stop(name, what, heard_first=()):
        before, patterns, after, unheard, as_written = sheet.come_to(name)
        start = ear.said_up_to
        ordered = None if as_written else lambda said: in_order(said, before, patterns, after)
        ear.hear(what, *heard_first, *before, *after, patterns=patterns, as_written=as_written, in_order=ordered)
        said = ear.said_since(start)
        if any(re.search(pattern, said) for pattern in unheard):
            fail(f"{what}: the section's figure heard again within it: {said!r}")
        if sheet.is_box(name) and not as_written:
            opening = after[-1].split()[0]
            if len(re.findall(rf"\b{re.escape(opening)}\b", said)) != 1:
                fail(f"{what}: the text box's text not heard once: {said!r}")

    try:
        ear.start()
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # Built with AddressSanitizer, a leak is traced through Qt's own
        # frames too, so that those of its accessibility bridge are known by
        # name (tests/robustness/lsan.supp).
        desktop.env["ASAN_OPTIONS"] = ":".join(filter(None, [desktop.env.get("ASAN_OPTIONS"), "fast_unwind_on_malloc=0"]))
        desktop.start(executable)
        first_button = next(c for c in menu["Controls"] if c["Name"] == tab_order(menu)[0])
        ear.hear("the main menu", menu_title, spoken(first_button["Caption"]))

        walked_from = ear.said_up_to
        press("space")
        desktop.wait_active(desktop.wait_for_window(sheet.title))
        focus = sheet.order[0]
        stop(focus, f"the sheet at {focus}", [sheet.title, *expected(program).get("first answer heard with", [])])

        # Every question, from where the focus is.
        score, answers, hidden_first = LOWEST, 0, False
        while sheet.questions_left():
            while focus not in sheet.question_of:
                press("Tab")
                focus = sheet.order[(sheet.order.index(focus) + 1) % len(sheet.order)]
                stop(focus, f"the stop {focus}")
            question = sheet.question_of[focus]
            # Right, but for the first question whose wrong answer hides its
            # pair before its box: both orders of an answer's steps are heard.
            wrong = question["WrongTiming"] == "HideFirst" and not hidden_first
            hidden_first = hidden_first or wrong
            button = question["Wrong" if wrong else "Right"]
            while focus != button:
                press("Tab")
                focus = sheet.order[(sheet.order.index(focus) + 1) % len(sheet.order)]
                stop(focus, f"the stop {focus}")
            right = button == question["Right"]
            worth = worth_of(question)
            score = score_after(score, worth["right" if right else "wrong"])
            pressed = ear.said_up_to
            press("space")
            desktop.wait_active(desktop.wait_for_window(BOX_TITLE))
            # The voice is given a run of marks at the end ("!!") as none.
            ear.hear(f"the message of {question['Question']}", spoken(worth["right message" if right else "wrong message"]).rstrip("!"),
                     f'{spoken(sheet.score_label)}, {spoken(f"{score} procent")}')
            press("Return")
            desktop.wait_gone(BOX_TITLE)
            sheet.answered(question)
            focus = sheet.first_answer_left()
            # Back on the sheet, the first control left is heard at once;
            # with no question left, with the news that none is.
            if focus is not None:
                stop(focus, f"the stop {focus} after the box of {question['Question']}",
                     [] if sheet.questions_left() else [NO_QUESTION_LEFT])
            heard = ear.said_since(pressed)
            if len(re.findall(r"\bprocent\b", heard)) != 1:
                fail(f"the score of {question['Question']} not heard once: {heard!r}")
            answers += 1
        walked_to = ear.said_up_to

        lines = ear.lines()
        words = sum(len(line.split()) for line in lines[walked_from:walked_to])
        bound = expected(program)["words heard at most"]
        print(f"A walk answering all {answers} questions: {words} words heard, {len(keys)} keys pressed (at most {bound} words)")
        if words > bound:
            fail(f"{words} words heard over the walk, more than {bound} ({source(program, 'words heard at most')})")
        said = [re.sub(r"[^\w]", "", word) for word in " ".join(ear.spoken_lines(walked_from)).split()]
        misses = polish_dictionary_misses({word for word in said if word and not word.isdigit()}, program)
        if misses:
            fail(f"heard words that are not Polish: {sorted(misses)}")
        ear.check_no_symbol_names()
        close_sheet(desktop, sheet.title)
        desktop.close_program()
    finally:
        ear.save(os.path.abspath(f"by_ear-{program}-speech.txt"), os.path.abspath(f"by_ear-{program}-orca-debug.txt"))


def rule_pictures(window):
    """The lines of a rule's text that name a picture beside it, in their
    order, each with what the picture shows (its hint), found by the label
    the picture's definition names as its caption (CaptionLabel), which
    says what the line says."""
    controls = {control["Name"]: control for control in window["Controls"]}
    lines = next(control["Lines"] for control in controls.values() if control["Kind"] == "TMemo")
    named = {" ".join(controls[image["CaptionLabel"]]["Caption"].split()).upper(): image["Hint"]
             for image in controls.values() if "CaptionLabel" in image}
    return [(line, named[" ".join(line.split()).upper()]) for line in lines if " ".join(line.split()).upper() in named]


def rules_by_ear(desktop, program, executable):
    """Each rule window of the rules menu, opened with Space and closed with
    Alt+F4: its title, then its text once, in its spoken form, paragraph by
    paragraph, each picture's description after the line that names it; no
    line of the text as written, no blank line said ("pusty"), every word
    Polish."""
    menu = window(program, "Unit2")
    ear = listening.Listener(desktop)
    try:
        ear.start()
        desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        desktop.start(executable)
        desktop.wait_active(desktop.main_window)
        ear.hear("the main menu", main_menu_title(program))
        # Down goes from the exercises button to the rules button.
        desktop.key("Down", "Return")
        desktop.wait_active(desktop.wait_for_window(menu["Caption"]))
        ear.hear("the rules menu", spoken(menu["Caption"]))
        walked_from = ear.said_up_to
        # Each button of the menu, in tab order, opens a rule: the window
        # that comes, read from the definition of its title.
        for index in range(len(tab_order(menu))):
            if index:
                desktop.key("Tab")
            shown = set(desktop.windows())
            desktop.key("space")
            opened = desktop.wait_until("a rule window", lambda: next(iter(set(desktop.windows()) - shown), None))
            title = desktop.title(opened)
            rule = window_captioned(program, title)
            if rule is None:
                raise Failure(f"the rules menu opened \"{title}\", which no definition of {program} is titled")
            desktop.wait_active(opened)
            start = ear.said_up_to
            pictures = rule_pictures(rule)
            told = [spoken(title)] + [part for line, hint in pictures for part in (spoken(line), hint)]
            ear.hear(f"the rule {title}", *told, in_order=lambda said: in_order(said, told, [], []))
            said = ear.said_since(start)
            # The text once: its first word as often as the text shows it.
            text = "\n".join(next(control["Lines"] for control in rule["Controls"] if control["Kind"] == "TMemo"))
            first = re.search(r"[^\W\d_]{4,}", text).group()
            once = len(re.findall(rf"\b{first}\b", said)) == len(re.findall(rf"\b{first}\b", text))
            heard_twice = [hint for _, hint in pictures if listening.phrase_count(said, hint) != 1]
            as_written = [line.strip() for line, _ in pictures
                          if spoken(line) != line.strip() and listening.phrase_at(said, line.strip()) is not None]
            if not once or heard_twice or as_written or re.search(r"\bpusty\b", said):
                raise Failure(f"{title}: heard {said!r}")
            desktop.key("alt+F4")
            desktop.wait_gone(title)
            desktop.wait_active(desktop.wait_for_window(menu["Caption"]))
        said = [re.sub(r"[^\w]", "", word) for word in " ".join(ear.spoken_lines(walked_from)).split()]
        misses = polish_dictionary_misses({word for word in said if word and not word.isdigit()}, program)
        if misses:
            raise Failure(f"heard words that are not Polish: {sorted(misses)}")
        ear.check_no_symbol_names()
        desktop.key("alt+F4")
        desktop.wait_gone(menu["Caption"])
        desktop.close_program()
    finally:
        ear.save(os.path.abspath(f"rules_by_ear-{program}-speech.txt"), os.path.abspath(f"rules_by_ear-{program}-orca-debug.txt"))


if __name__ == "__main__":
    run({"by_ear": by_ear, "rules_by_ear": rules_by_ear})
