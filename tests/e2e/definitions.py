"""The programs' window definitions, their tests.json and what the tests
take as measured of the windows drawn (desktop.json beside this file), read
in one place for the end-to-end tests, the Windows tests and the check of a
program's tests.json, so that none of them writes again what these say."""

import functools
import glob
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# The roles a program's tests.json names as Qt does ("sheet as heard"),
# with the names the accessibility bus gives them.
BUS_ROLES = {"Window": "frame", "StaticText": "label", "Button": "push button", "Graphic": "image",
             "ProgressBar": "progress bar", "EditableText": "text", "Section": "section"}
# The kinds of control a screen reader is told of; bevels and panels it is not.
SPOKEN_KINDS = ("TLabel", "TButton", "TImage", "TGauge", "TMemo")

# The main menu's button that opens the About box (the frame's
# Button2Click), and the rules menu's button that opens the first rule.
ABOUT_BUTTON = "Button2"
FIRST_RULE_BUTTON = "Button1"


def read(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


@functools.lru_cache(maxsize=None)
def _cached(path):
    return read(path)


def window(folder, unit):
    """A window's definition, UNIT ("Unit7") of FOLDER ("fractions", or
    "frame" for the About box), as the program builds the window from it.
    Each call gives a copy of its own to change."""
    return json.loads(json.dumps(_cached(os.path.join(ROOT, folder, unit + ".json"))))


def expected(folder):
    """What the tests expect of the program in FOLDER, written by hand in its
    tests.json."""
    return _cached(os.path.join(ROOT, folder, "tests.json"))


def source(folder, key):
    """Where KEY of the program's tests.json is written, for a failure to
    point at."""
    return f'{folder}/tests.json "{key}"'


MEASURED_IN = "tests/e2e/desktop.json"
MEASURED = read(os.path.join(ROOT, MEASURED_IN))
# The message box: its title, and the size of its frame on the end-to-end
# tests' desktop for each message.
BOX_TITLE = MEASURED["message box"]["title"]
BOX_FRAMES = {message: tuple(size) for message, size in MEASURED["message box"]["frames"].items()}
# The frame a definition's outer size is laid out for: what it takes of the
# width and of the height.
LAID_OUT_FRAME = tuple(MEASURED["frame laid out for"])
# The frame the end-to-end tests' window manager draws round a window:
# left, right, top and bottom.
DRAWN_FRAME = tuple(MEASURED["frame drawn"])


def box_frame(message):
    """The size of the message box's frame when it shows MESSAGE, as
    measured; None where it was not."""
    return BOX_FRAMES.get(message)


def folder_of(executable):
    """The folder whose registration (add_quiz_program in its
    CMakeLists.txt) builds EXECUTABLE, a path with or without ".exe"."""
    name = os.path.splitext(os.path.basename(executable))[0] if executable.endswith(".exe") else os.path.basename(executable)
    for listing in sorted(glob.glob(os.path.join(ROOT, "*", "CMakeLists.txt"))):
        with open(listing, encoding="utf-8") as file:
            if re.search(rf"add_quiz_program\(\s*{re.escape(name)}\s", file.read()):
                return os.path.basename(os.path.dirname(listing))
    return None


def window_captioned(folder, caption):
    """The definition of the window of FOLDER titled CAPTION; None if none."""
    for path in sorted(glob.glob(os.path.join(ROOT, folder, "Unit*.json"))):
        definition = window(folder, os.path.splitext(os.path.basename(path))[0])
        if definition.get("Caption") == caption:
            return definition
    return None


def main_menu_title(folder):
    return window(folder, "Unit1")["Caption"]


def sheet_title(folder):
    return window(folder, "Unit7")["Caption"]


def about_title():
    return window("frame", "Unit10")["Caption"]


def controls(definition):
    """A definition's controls by name, those inside panels too."""
    found = {}
    for control in definition.get("Controls", []):
        found[control["Name"]] = control
        found.update(controls(control))
    return found


def control(definition, name):
    return controls(definition)[name]


def rect(control):
    """Left, top, width and height of a control in its window's content."""
    return tuple(control.get(key, 0) for key in ("Left", "Top", "Width", "Height"))


def place(definition):
    """Where the window's frame is stored to open: left and top."""
    return definition["Left"], definition["Top"]


def client_size(definition):
    """The client area's width and height: as given, else the outer size
    less the frame it is laid out for."""
    def side(client, outer, frame):
        return definition[client] if client in definition else definition[outer] - frame
    return (side("ClientWidth", "Width", LAID_OUT_FRAME[0]), side("ClientHeight", "Height", LAID_OUT_FRAME[1]))


def shown_text(control):
    """What a control of a definition shows: a label's or button's caption,
    a text box's lines."""
    return "\n".join(control["Lines"]) if control["Kind"] == "TMemo" else control["Caption"]


def of_kind(definition, kind):
    return [control for control in definition.get("Controls", []) if control["Kind"] == kind]


def tab_order(definition):
    """The names of the controls the focus goes through, in tab order."""
    return [control["Name"] for control in sorted((control for control in definition.get("Controls", []) if "TabOrder" in control),
                                                  key=lambda control: control["TabOrder"])]


def questions(definition):
    """The sheet's question list, in sheet order; none on another window."""
    return definition.get("Questions", [])


def question_named(definition):
    return {question["Question"]: question for question in questions(definition)}


def sections(definition):
    """The sections that ask the questions; none where the sheet gives none."""
    return definition.get("Sections", [])


def gauge(definition):
    """The sheet's one score meter."""
    meters = of_kind(definition, "TGauge")
    if len(meters) != 1:
        raise ValueError(f'{definition.get("Name")} has {len(meters)} score meters, not one')
    return meters[0]


def score_label(definition):
    """The caption of the label that stands for the score meter."""
    meter = gauge(definition)["Name"]
    return next(control["Caption"] for control in definition["Controls"] if control.get("FocusControl") == meter)


def editable_boxes(definition):
    """The text boxes the pupil may type into."""
    return [control for control in of_kind(definition, "TMemo") if not control.get("ReadOnly")]


def kind_of(control):
    """A control's kind, a text box told apart by whether the pupil may type
    into it."""
    return control["Kind"], bool(control.get("ReadOnly")) if control["Kind"] == "TMemo" else False


def roles_by_kind(folder):
    """The role of each kind of control, as Qt names it, as the program's
    tests.json gives it for a control of the sheet of that kind ("sheet as
    heard")."""
    named = controls(window(folder, "Unit7"))
    return {kind_of(named[row["control"]]): row["role"] for row in expected(folder)["sheet as heard"] if row["control"] in named}
