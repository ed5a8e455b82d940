"""What a pupil with a screen reader is told and can do, read from the
accessibility bus (AT-SPI) as a screen reader reads it: the main menu and the
exercise sheet against their definitions, an answer given through a button's
action and announced, and the main menu refusing presses while the sheet is
open over it.
Usage, with Debian's python3 (python3-pyatspi):
  /usr/bin/python3 screen_reader.py screen_reader fractions|coordinates EXECUTABLE
It runs itself again inside a session bus of its own, on which the
accessibility bus and its registry are started on demand."""

import collections

import own_bus

if __name__ == "__main__":
    own_bus.rerun_inside()

import pyatspi  # noqa: E402  (after the bus is ours)
from gi.repository import GLib  # noqa: E402

from definitions import (BOX_TITLE, BUS_ROLES, SPOKEN_KINDS, expected, kind_of, main_menu_title, roles_by_kind, score_label,  # noqa: E402
                         sections, shown_text, source, tab_order, window)
from desktop import PATIENCE, Failure, run  # noqa: E402
from scoring import HIGHEST, LOWEST, score_after, worth_of  # noqa: E402
from spoken import spoken, told  # noqa: E402

# Nodes of other roles (bevels, panels, nameless containers) are not
# spoken of. Boxes are alerts or dialogs.
SAID = set(BUS_ROLES.values()) | {"alert", "dialog"}
VALUE_CHANGED = "object:property-change:accessible-value"


def said(role, name, *details):
    """One line of what a screen reader says about a node."""
    return " ".join([f'{role} "{name}"', *details])


def quoted(texts):
    return ", ".join('"{}"'.format(text.replace("\n", "\\n")) for text in sorted(texts))


def answer_names(window, program):
    """The name of each answer button as the sheet opens: the first in tab
    order, where the pupil comes in, says all its section asks (as the
    program's tests.json has it); the others their question, unless a text
    box states it (that box is read on its own), and their own caption."""
    controls = {control["Name"]: control for control in window["Controls"]}
    names = {}
    for question in window.get("Questions", []):
        asked = controls[question["AskedBy"]]
        stated = [] if asked["Kind"] == "TMemo" else [shown_text(asked)]
        for button in (question["Right"], question["Wrong"]):
            names[button] = told(stated + [controls[button]["Caption"]])
    first = tab_order(window)[:1]
    for row in expected(program)["sheet as heard"]:
        if row["control"] in first and row["control"] in names:
            names[row["control"]] = told(row["told"])
    return names


def text_box_names(window):
    """A text box is named by its window's title, or, where it states a
    section's task or question, by the section's heading."""
    controls = {control["Name"]: control for control in window["Controls"]}
    questions = {question["Question"]: question for question in window.get("Questions", [])}
    names = {}
    for section in sections(window):
        boxes = [section.get("Task")] + [questions[name]["AskedBy"] for name in section["Questions"]]
        for box in boxes:
            if box and controls[box]["Kind"] == "TMemo":
                names[box] = spoken(controls[section["Heading"]]["Caption"])
    for control in window["Controls"]:
        if control["Kind"] == "TMemo" and control["Name"] not in names:
            names[control["Name"]] = spoken(window["Caption"])
    return names


def expected_lines(window, program, modal=False, sensitive=True):
    """What a screen reader is to find in WINDOW of PROGRAM, from its
    definition and the table of spoken forms: every control with the spoken
    form of its caption, its picture description or its value; each answer
    button with its question; the meter named by the label that stands for
    it."""
    answers, boxes, kinds = answer_names(window, program), text_box_names(window), roles_by_kind(program)
    labels = {control["FocusControl"]: control for control in window["Controls"] if "FocusControl" in control}
    state = [] if sensitive else ["insensitive"]
    lines = [said(BUS_ROLES["Window"], window["Caption"], *state, *(["modal"] if modal else []))]
    for control in window["Controls"]:
        name, kind = control["Name"], control["Kind"]
        if kind not in SPOKEN_KINDS:
            continue
        details = []
        if kind == "TGauge":
            label = spoken(labels[name]["Caption"])
            progress = control.get("Progress", 0)
            text, details = label, [f"value {progress} of {LOWEST}-{HIGHEST}", f"labelled by {quoted([label])}"]
        elif kind == "TImage":
            text = control["Hint"]
        elif kind == "TMemo":
            text = boxes[name]
            details = [f"reading {quoted([text])}"]
        elif kind == "TButton":
            text = answers.get(name) or spoken(control["Caption"])
        else:
            text = spoken(control["Caption"])
            if "FocusControl" in control:
                details = [f"label for {quoted([text])}"]
        if kind_of(control) not in kinds:
            raise Failure(f"no control of the sheet like {name} ({kind}) has its role in {source(program, 'sheet as heard')}")
        lines.append(said(BUS_ROLES[kinds[kind_of(control)]], text, *details, *state))
    return lines


class Reader:
    """A screen reader's view of the program: the tree on the accessibility
    bus, and the value changes it hears announced."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.heard = []
        # A loaded machine may take a while to answer; the library's own
        # limit is under a second.
        pyatspi.setTimeout(20000, 40000)
        # Listening before the program starts: it announces only what
        # someone listens to.
        pyatspi.Registry.registerEventListener(self._hear, VALUE_CHANGED)
        self.application = None

    def _hear(self, event):
        source = event.source
        self.heard.append(said(source.getRoleName(), source.name, f"value {source.queryValue().currentValue:g}"))

    def wait_until(self, what, condition, timeout=PATIENCE):
        """Like the desktop's wait, taking in announcements and tree changes
        before each look. A node that goes while it is looked at (a closing
        box) is looked at again."""
        errors = []

        def looked():
            context = GLib.MainContext.default()
            while context.iteration(False):
                pass
            if self.application is not None:
                self.application.clearCache()
            try:
                return condition()
            except GLib.Error as error:
                errors.append(error.message)
                return None
        try:
            return self.desktop.wait_until(what, looked, timeout)
        except Failure as failure:
            raise Failure(f"{failure} (last error: {errors[-1]})" if errors else str(failure)) from None

    def find_application(self):
        """The program on the bus, known by its process."""
        def registered():
            for application in pyatspi.Registry.getDesktop(0):
                if application is not None and application.get_process_id() == self.desktop.program.pid:
                    return application
            return None
        self.application = self.wait_until("the program on the accessibility bus", registered)

    def windows(self):
        """The titles of the program's windows on the screen; a child that
        is gone while the list is read is left out."""
        return [window.name for window in self.application if window is not None]

    def window(self, title):
        def shown():
            return next((window for window in self.application if window is not None and window.name == title), None)
        return self.wait_until(f'window "{title}" on the accessibility bus', shown)


def states(node):
    state = node.getState()
    return ([] if state.contains(pyatspi.STATE_SENSITIVE) else ["insensitive"]) + \
        (["modal"] if state.contains(pyatspi.STATE_MODAL) else [])


def reading(node):
    """What a text node reads out: its name, else its text."""
    if node.name or node.getRoleName() != "text":
        return node.name
    return node.queryText().getText(0, -1)


def describe(node):
    role = node.getRoleName()
    details = []
    if role == "progress bar":
        value = node.queryValue()
        details.append(f"value {value.currentValue:g} of {value.minimumValue:g}-{value.maximumValue:g}")
    if role in (BUS_ROLES["EditableText"], BUS_ROLES["Section"]):
        details.append(f"reading {quoted([reading(node)])}")
    relations = collections.defaultdict(list)  # the bridge gives one relation per target
    for relation in node.getRelationSet():
        relations[relation.getRelationType()] += [reading(relation.getTarget(index)) for index in range(relation.getNTargets())]
    for kind, words in ((pyatspi.RELATION_LABEL_FOR, "label for"), (pyatspi.RELATION_LABELLED_BY, "labelled by")):
        if kind in relations:
            details.append(f"{words} {quoted(relations[kind])}")
    return said(role, node.name, *details, *states(node))


def walk(node, depth=0):
    """(depth, line, node) for each node a screen reader speaks of, nameless
    containers left out."""
    speaks = node.getRoleName() in SAID
    if speaks:
        yield depth, describe(node), node
    for child in node:
        yield from walk(child, depth + 1 if speaks else depth)


def check_tree(reader, window, expected):
    """The window's tree comes to hold exactly the expected lines, in any
    order; returns its nodes with their lines."""
    wanted = collections.Counter(expected)
    seen = []

    def as_expected():
        seen[:] = list(walk(window))
        return seen if collections.Counter(line for _, line, _ in seen) == wanted else None
    try:
        return reader.wait_until(f'the tree of "{window.name}"', as_expected)
    except Failure:
        lines = collections.Counter(line for _, line, _ in seen)
        missing = "\n  ".join(sorted((wanted - lines).elements()))
        unexpected = "\n  ".join(sorted((lines - wanted).elements()))
        raise Failure(f'the tree of "{window.name}" differs from its definition;\n'
                      f"missing:\n  {missing}\nnot expected:\n  {unexpected}") from None


def check_status_bar(reader, sheet, program, meter_label):
    """The score panel is the sheet's status bar, which a screen reader
    reads on demand without announcing each change of the meter in it: it
    holds the meter alone and is named by the figure of the section where
    the focus is, as the sheet opens that of its first answer button."""
    first = expected(program)["sheet as heard"]
    figure = next((part["said"] for row in first for part in row.get("told", []) if isinstance(part, dict)), "")

    def status_bar():
        bars = [node for _, _, node in walk_all(sheet) if node.getRoleName() == "status bar"]
        if len(bars) != 1 or bars[0].childCount != 1:
            return None
        return bars[0] if said(bars[0][0].getRoleName(), bars[0][0].name) == said("progress bar", meter_label) else None
    bar = reader.wait_until("the score panel as the status bar", status_bar)
    if bar.name != figure:
        raise Failure(f'the status bar is named "{bar.name}", not "{figure}"')


def walk_all(node, depth=0):
    """(depth, role, node) for every node under NODE."""
    yield depth, node.getRoleName(), node
    for child in node:
        yield from walk_all(child, depth + 1)


def press(node):
    """A press through the node's action, as a screen reader's command."""
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    try:
        pressed = "Press" in names and action.doAction(names.index("Press"))
    except GLib.Error as error:  # no answer: the press blocks the program
        raise Failure(f'pressing "{node.name}": {error.message}') from None
    if not pressed:
        raise Failure(f'"{node.name}" took no press (its actions: {names})')


def line_of(nodes, start):
    """The node whose line begins with START."""
    found = next((node for _, line, node in nodes if line.startswith(start)), None)
    if found is None:
        raise Failure(f"no node reads {start}")
    return found


def screen_reader(desktop, program, executable):
    menu_definition, sheet_definition = window(program, "Unit1"), window(program, "Unit7")
    menu_title, sheet_title = main_menu_title(program), sheet_definition["Caption"]
    meter_label = spoken(score_label(sheet_definition))
    reader = Reader(desktop)
    desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    desktop.start(executable)
    reader.find_application()

    menu = reader.window(menu_title)
    menu_nodes = check_tree(reader, menu, expected_lines(menu_definition, program))
    # The exercises button, which the main menu opens with the focus on.
    exercises = next(control["Caption"] for control in menu_definition["Controls"] if control["Name"] == tab_order(menu_definition)[0])
    press(line_of(menu_nodes, said("push button", spoken(exercises))))
    sheet = reader.window(sheet_title)
    reader.wait_until("the sheet to be active", lambda: sheet.getState().contains(pyatspi.STATE_ACTIVE))
    sheet_nodes = check_tree(reader, sheet, expected_lines(sheet_definition, program, modal=True))
    print(f'"{sheet_title}" as a screen reader reads it:')
    for depth, line, _ in sheet_nodes:
        print("  " * depth + line)
    check_status_bar(reader, sheet, program, meter_label)

    # Under the sheet the main menu and all its controls are insensitive,
    # and a press of its buttons is refused.
    menu_nodes = check_tree(reader, menu, expected_lines(menu_definition, program, sensitive=False))
    for _, _, node in menu_nodes:
        if node.getRoleName() == "push button":
            press(node)

    # The first question answered right: the meter goes up and says so,
    # and the box tells the pupil. Presses are made in their order, so a
    # window that a menu press had opened would be there by now.
    question = sheet_definition["Questions"][0]
    worth = worth_of(question)
    answers = answer_names(sheet_definition, program)
    meter = line_of(sheet_nodes, said("progress bar", meter_label, f"value {LOWEST}"))
    reader.heard.clear()
    press(line_of(sheet_nodes, said("push button", answers[question["Right"]])))
    box = reader.window(BOX_TITLE)
    if sorted(reader.windows()) != sorted([menu_title, sheet_title, BOX_TITLE]):
        raise Failure(f"windows open after the presses: {reader.windows()}")
    # Its icon says nothing, as a screen reader skips an unnamed picture;
    # its message is told with the new score.
    score = score_after(LOWEST, worth["right"])
    message = f'{spoken(worth["right message"])} {meter_label}, {spoken(f"{score} procent")}'
    box_nodes = check_tree(reader, box, [said("alert", BOX_TITLE, "modal"), said("image", ""),
                                         said("label", message), said("push button", "OK")])
    reader.wait_until(f"the meter at {score}%", lambda: meter.queryValue().currentValue == score)
    announced = said("progress bar", meter_label, f"value {score}")
    reader.wait_until("the new score announced", lambda: announced in reader.heard)
    if reader.heard != [announced]:
        raise Failure(f"announced: {reader.heard}, not only {announced}")

    press(line_of(box_nodes, said("push button", "OK")))
    reader.wait_until("the box to go", lambda: sorted(reader.windows()) == sorted([menu_title, sheet_title]))
    pair = [line_of(sheet_nodes, said("push button", answers[question[button]])) for button in ("Right", "Wrong")]
    reader.wait_until("the answered pair to go", lambda: not any(node.getState().contains(pyatspi.STATE_VISIBLE) for node in pair))

    desktop.close(desktop.wait_for_window(sheet_title))
    desktop.wait_gone(sheet_title)
    check_tree(reader, menu, expected_lines(menu_definition, program))  # sensitive again
    desktop.close_program()


if __name__ == "__main__":
    run({"screen_reader": screen_reader})
