"""Checks a program's tests.json before any test reads it: every key there
with the shape the tests read, the values its registration and its
definitions decide, and questions the end-to-end tests can answer. Each
error names the file, the key and what is expected, so that a new program's
table is put right here rather than found out from a test that waits in vain.
Usage: check_tests_json.py FOLDER PRODUCT START_MENU UNIT...
FOLDER is the program's folder; PRODUCT and START_MENU are its registration's
PRODUCT and TITLE_PL, UNIT its registered units."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "e2e"))
# The end-to-end tests' screen, on whose middle the box opens, and the
# programs' definitions and what is measured of their windows there.
from definitions import (BUS_ROLES, DRAWN_FRAME, MEASURED_IN, SPOKEN_KINDS, box_frame, client_size, controls, kind_of,  # noqa: E402
                         question_named, read)
from desktop import SCREEN  # noqa: E402
from scoring import WORTHS  # noqa: E402

ANSWERED = 3  # right, wrong and right again
# How far from its top left corner the end-to-end tests look at a button to
# see it drawn behind the box.
CORNER = 6


def text(value):
    return isinstance(value, str)


def whole_number(value):
    return isinstance(value, int) and not isinstance(value, bool)


def texts(value):
    return isinstance(value, list) and all(text(item) for item in value)


def told_parts(value):
    """What a control tells: texts as shown, or {"said": text} as said."""
    return isinstance(value, list) and all(text(part) or (isinstance(part, dict) and set(part) == {"said"} and text(part["said"]))
                                           for part in value)


def rows(required, optional):
    """A list of objects, each with the keys REQUIRED and any of OPTIONAL."""
    return lambda value: isinstance(value, list) and all(
        isinstance(row, dict) and required <= set(row) <= required | optional for row in value)


# The fields of its desktop entry that a program gives itself; the desktop
# files' test compares them with what the build made.
DESKTOP_ENTRY = ("Name", "Comment", "Comment[pl]", "Keywords", "Keywords[pl]", "Exec", "Icon", "StartupWMClass")


def desktop_files(value):
    return (isinstance(value, dict) and set(value) == {"desktop id", "desktop entry"} and text(value["desktop id"])
            and isinstance(value["desktop entry"], dict) and set(value["desktop entry"]) == set(DESKTOP_ENTRY)
            and all(text(field) for field in value["desktop entry"].values()))


# Every key: (whether it must be there, the test of its shape, the shape in words).
KEYS = {
    "about": (False, text, "a text"),
    "product": (True, text, "a text"),
    "start menu": (True, text, "a text"),
    "sheet content height": (True, whole_number, "a whole number of pixels"),
    "windows": (True, texts, "a list of window names"),
    "first view": (True, whole_number, "a whole number of pixels"),
    "answered": (True, texts, f"a list of {ANSWERED} question names"),
    "words heard at most": (True, whole_number, "a whole number"),
    "first answer heard with": (False, texts, "a list of texts"),
    "sheet as heard": (True, rows({"control", "role"}, {"name", "spoken", "told", "labelled by"}),
                       'a list of {"control", "role"} with any of "name", "spoken", "told", "labelled by"'),
    "heard on the way": (True, rows({"focus", "control", "told"}, set()), 'a list of {"focus", "control", "told"}'),
    "spoken forms": (True, lambda value: isinstance(value, dict) and all(text(v) for v in value.values()),
                     "an object of shown texts and their spoken forms"),
    "desktop files": (True, lambda value: desktop_files(value),
                      f'{{"desktop id": a text, "desktop entry": {{{", ".join(DESKTOP_ENTRY)}: texts}}}}'),
}


class Table:
    def __init__(self, path):
        self.path, self.errors = path, []

    def error(self, key, expected, found):
        self.errors.append(f'{self.path}: "{key}": expected {expected}, not {json.dumps(found, ensure_ascii=False)}')


def check_shapes(table, expected):
    for key in expected:
        if key not in KEYS:
            known = ", ".join(f'"{name}"' for name in KEYS)
            table.errors.append(f'{table.path}: "{key}" is no key the tests read; they read {known}')
    for key, (needed, shaped, shape) in KEYS.items():
        if key in expected and not shaped(expected[key]):
            table.error(key, shape, expected[key])
        elif key not in expected and needed:
            table.errors.append(f'{table.path}: "{key}" is missing: expected {shape}')


def check_registration(table, expected, product, start_menu, window_names):
    if expected.get("product") != product:
        table.error("product", f'the registration\'s PRODUCT, "{product}"', expected.get("product"))
    if expected.get("start menu") != start_menu:
        table.error("start menu", f'the registration\'s TITLE_PL, "{start_menu}"', expected.get("start menu"))
    windows = expected.get("windows")
    if texts(windows) and sorted(windows) != sorted(window_names):
        table.error("windows", f"the windows the definitions name, in their order of creation: {json.dumps(sorted(window_names))} in some order",
                    windows)


def check_sheet(table, expected, sheet):
    """The sheet's height, the first view and the questions answered by the
    end-to-end tests (scenarios.py): each the name of a question of the
    sheet's list, answered by two of its buttons that stand in the first
    view, beside the message box, the second one's wrong answer shown with
    its message first."""
    named = controls(sheet)
    lowest = max((control for control in sheet["Controls"] if "Top" in control and "Height" in control),
                 key=lambda control: control["Top"] + control["Height"])
    height = expected.get("sheet content height")
    client_height = client_size(sheet)[1]
    if whole_number(height) and height < lowest["Top"] + lowest["Height"]:
        table.error("sheet content height", f'at least the bottom of {lowest["Name"]}, {lowest["Top"] + lowest["Height"]}', height)
    view = expected.get("first view")
    if whole_number(view) and whole_number(height) and not 0 <= view <= max(0, height - client_height):
        table.error("first view", f"a view from 0 to the content height less the client area's, {max(0, height - client_height)}", view)

    answered = expected.get("answered")
    if not texts(answered):
        return
    questions = question_named(sheet)
    if len(answered) != ANSWERED or len(set(answered)) != ANSWERED:
        table.error("answered", f"{ANSWERED} different questions, answered right, wrong and right again", answered)
    for index, name in enumerate(answered):
        question = questions.get(name)
        if question is None:
            table.error("answered", f"questions of the sheet's list, one of {json.dumps(list(questions))}", name)
            continue
        if question.get("Worth") not in WORTHS:
            table.error("answered", f'questions of a worth the scoring table gives, one of {json.dumps(list(WORTHS))} (tests/scoring.json)', name)
            continue
        box = message_box(table, name, WORTHS[question["Worth"]]["wrong message" if index == 1 else "right message"])
        if index == 1 and question.get("WrongTiming") != "MessageFirst":
            table.error("answered", 'a second question whose wrong answer shows its message first ("WrongTiming": "MessageFirst")', name)
        for button in (question["Right"], question["Wrong"]):
            control = named.get(button, {})
            if control.get("Kind") != "TButton":
                table.error("answered", f"questions answered by buttons of the sheet; {name} names {button}", name)
                continue
            top, bottom = control["Top"], control["Top"] + control["Height"]
            if whole_number(view) and not (view <= top and bottom <= view + client_height):
                table.error("answered", f"questions whose buttons stand in the first view, {view} to {view + client_height}; "
                            f"{button} of {name} stands from {top} to {bottom}", name)
                continue
            if whole_number(view) and box:
                check_clear_of(table, name, sheet, control, view, box)


def message_box(table, name, message):
    """Where the box showing MESSAGE lies on the end-to-end tests' screen,
    its frame in the middle: left, top, width and height."""
    size = box_frame(message)
    if size is None:
        table.error("answered", f"questions whose message box is measured in {MEASURED_IN}; "
                    f"that of {name} shows {json.dumps(message, ensure_ascii=False)}", name)
        return None
    return ((SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2) + size


def check_clear_of(table, name, sheet, button, view, box):
    """The top left corner of BUTTON, which the end-to-end tests watch while
    the box is open, lies clear of BOX on the screen: the sheet's frame at
    its place, the client area inside the frame drawn, VIEW scrolled."""
    frame_left, _, frame_top, _ = DRAWN_FRAME
    x = sheet["Left"] + frame_left + button["Left"]
    y = sheet["Top"] + frame_top + button["Top"] - view
    left, top, width, height = box
    if x + CORNER > left and x < left + width and y + CORNER > top and y < top + height:
        table.error("answered", f"questions whose buttons the message box in the middle of the screen, {width}x{height} at {left}, {top} "
                    f"({MEASURED_IN}), leaves in sight; {button['Name']} of {name} falls under it at {x}, {y}", name)


def check_names(table, expected, sheet):
    """The controls the tables of what is heard name are the sheet's."""
    names = {control["Name"] for control in sheet["Controls"]} | {""}
    for key, fields in (("sheet as heard", ("control", "labelled by")), ("heard on the way", ("focus", "control"))):
        for row in expected.get(key, []) if isinstance(expected.get(key), list) else []:
            for field in fields:
                if isinstance(row, dict) and field in row and row[field] not in names:
                    table.error(key, f'"{field}" naming a control of the sheet (or "" for the window)', row[field])


def check_roles(table, expected, sheet, windows):
    """The roles "sheet as heard" names are those the tests know, and it
    gives one for each kind of control that WINDOWS show a screen reader,
    the main menu and the sheet, through a control of the sheet of that
    kind: the screen reader test expects every control of a kind in it."""
    rows = [row for row in expected.get("sheet as heard", []) if isinstance(row, dict)] if isinstance(expected.get("sheet as heard"), list) else []
    for row in rows:
        if row.get("role") not in BUS_ROLES:
            table.error("sheet as heard", f'"role" one of {json.dumps(list(BUS_ROLES))}', row.get("role"))
    named = controls(sheet)
    given = {kind_of(named[row["control"]]) for row in rows if row.get("control") in named}
    for window in windows:
        for control in window["Controls"]:
            if control["Kind"] in SPOKEN_KINDS and kind_of(control) not in given:
                kind = control["Kind"] + (" read only" if kind_of(control)[1] else "")
                table.error("sheet as heard", f"a row for a control of the sheet of each kind that {window['Name']} shows, "
                            f"a {kind} as {control['Name']}", [row.get("control") for row in rows])


def main(folder, product, start_menu, *units):
    path = os.path.join(folder, "tests.json")
    table = Table(os.path.relpath(path, os.path.join(folder, "..")))
    try:
        expected = read(path)
    except (OSError, ValueError) as error:
        print(f"{table.path}: {error}", file=sys.stderr)
        return 1
    if not isinstance(expected, dict):
        print(f"{table.path}: expected an object of keys, not {type(expected).__name__}", file=sys.stderr)
        return 1
    frame = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "frame")
    definitions = [os.path.join(folder, "Unit1.json"), os.path.join(frame, "Unit10.json")]
    definitions += [os.path.join(folder, f"{unit}.json") for unit in units]
    window_names = [read(definition)["Name"] for definition in definitions]
    check_shapes(table, expected)
    check_registration(table, expected, product, start_menu, window_names)
    if "Unit7" in units:
        sheet = read(os.path.join(folder, "Unit7.json"))
        check_sheet(table, expected, sheet)
        check_names(table, expected, sheet)
        check_roles(table, expected, sheet, [read(definitions[0]), sheet])
    for error in table.errors:
        print(error, file=sys.stderr)
    return 1 if table.errors else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
