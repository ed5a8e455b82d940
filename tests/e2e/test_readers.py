"""The harness's readers of a sheet on small definitions written here: a
sheet without text boxes, sections or figures is walked by ear and read by
the screen reader test, and the check of a program's tests.json leaves the
message box, as measured, the room it takes beside the buttons answered,
and wants a role for each kind of control shown.
Usage: test_readers.py (unittest's options)"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))

import by_ear  # noqa: E402
import check_tests_json  # noqa: E402
import screen_reader  # noqa: E402
from definitions import DRAWN_FRAME, box_frame, client_size  # noqa: E402
from desktop import SCREEN  # noqa: E402
from scoring import WORTHS  # noqa: E402

# Texts with spoken forms in fractions/tests.json.
QUESTIONS = [("1", "a) 7/9 * 4 = ", "3       1/9", "2       5/9"), ("2", "b) 2/5 * 8/7 =", "16/35", "10/12"),
             ("3", "c) 1/4 * 7/8 * 13/5=", "91/160", "96/175")]


def bare_sheet(text_box=False):
    """A sheet of three questions, one answer button of each pair below the
    other, without sections, figures or (unless TEXT_BOX) a text box."""
    controls = [{"Name": "Label4", "Kind": "TLabel", "Left": 8, "Top": 8, "Caption": "Twoje wyniki :", "FocusControl": "Gauge1"},
                {"Name": "Gauge1", "Kind": "TGauge", "Left": 8, "Top": 40, "Width": 185, "Height": 33}]
    questions = []
    for row, (name, asked, right, wrong) in enumerate(QUESTIONS):
        top = 100 + 60 * row
        controls += [{"Name": f"Label{name}", "Kind": "TLabel", "Left": 8, "Top": top, "Caption": asked},
                     {"Name": f"Right{name}", "Kind": "TButton", "Left": 200, "Top": top, "Width": 90, "Height": 40,
                      "Caption": right, "TabOrder": 2 * row, "OnClick": "AnswerClick"},
                     {"Name": f"Wrong{name}", "Kind": "TButton", "Left": 300, "Top": top, "Width": 90, "Height": 40,
                      "Caption": wrong, "TabOrder": 2 * row + 1, "OnClick": "AnswerClick"}]
        questions.append({"Question": name, "AskedBy": f"Label{name}", "Right": f"Right{name}", "Wrong": f"Wrong{name}",
                          "Worth": "Question", "WrongTiming": "MessageFirst"})
    if text_box:
        controls.append({"Name": "Memo1", "Kind": "TMemo", "Left": 8, "Top": 300, "Width": 200, "Height": 50,
                         "Lines": ["* to RAZY        / to kreska ulamkowa    : to podzielic"], "ReadOnly": True, "TabOrder": 6})
    return {"Name": "Form7", "Caption": "Cwiczenia!", "Left": 0, "Top": 0, "Width": 700, "Height": 721,
            "Controls": controls, "Questions": questions}


class WalkByEar(unittest.TestCase):
    def test_a_sheet_without_text_boxes_or_sections_is_walked_to_its_end(self):
        sheet = by_ear.Sheet(bare_sheet())
        # (stop, what is heard before, the question and answer heard)
        stops = [("Right1", [], ["a. siedem dziewiątych razy cztery równa się", "trzy i jedna dziewiąta"]),
                 ("Wrong1", [], ["dwa i pięć dziewiątych"]),
                 ("Right2", [], ["b. dwie piąte razy osiem siódmych równa się", "szesnaście trzydziestych piątych"])]
        for name, before, heard in stops:
            with self.subTest(stop=name):
                self.assertEqual(sheet.come_to(name), (before, [], heard, [], False))
        for question in bare_sheet()["Questions"]:
            sheet.answered(question)
        self.assertFalse(sheet.questions_left())
        self.assertIsNone(sheet.first_answer_left())

    def test_a_text_box_outside_any_section_is_heard_by_its_text_alone(self):
        sheet = by_ear.Sheet(bare_sheet(text_box=True))
        for question in bare_sheet()["Questions"]:
            sheet.answered(question)
        self.assertEqual(sheet.first_answer_left(), "Memo1")
        self.assertEqual(sheet.come_to("Memo1"),
                         ([], [], ["gwiazdka to RAZY, ukośnik to kreska ułamkowa, dwukropek to podzielić"], [], False))


class ScreenReader(unittest.TestCase):
    def test_a_text_box_outside_any_section_is_named_by_its_window(self):
        self.assertEqual(screen_reader.text_box_names(bare_sheet(text_box=True)), {"Memo1": "Ćwiczenia!"})

    def test_a_sheet_without_text_boxes_names_none(self):
        self.assertEqual(screen_reader.text_box_names(bare_sheet()), {})


def answered_at(corner, worth="Question"):
    """The check's errors for a bare sheet whose first question, of WORTH,
    has its right answer's top left corner at CORNER on the screen, the
    sheet at the top left of the screen, in the drawn frame."""
    sheet = bare_sheet()
    right = next(control for control in sheet["Controls"] if control["Name"] == "Right1")
    right["Left"], right["Top"] = corner[0] - DRAWN_FRAME[0], corner[1] - DRAWN_FRAME[2]
    sheet["Questions"][0]["Worth"] = worth
    expected = {"sheet content height": 900, "first view": 0, "answered": ["1", "2", "3"]}
    table = check_tests_json.Table("bare/tests.json")
    check_tests_json.check_sheet(table, expected, sheet)
    return table.errors


class MessageBoxClearance(unittest.TestCase):
    def test_the_box_as_measured_is_kept_clear_of_the_buttons_answered(self):
        width, height = box_frame(WORTHS["Question"]["right message"])
        left, top = (SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2
        # (where, from the box's top left corner, whether under the box);
        # the end-to-end tests look at a button's 6 pixels from its corner.
        cases = [("left of the box", (-6, 10), False), ("under its left edge", (-5, 10), True),
                 ("under its right edge", (width - 1, 10), True), ("right of the box", (width, 10), False),
                 ("above the box", (10, -6), False), ("under its top edge", (10, -5), True),
                 ("under its bottom edge", (10, height - 1), True), ("below the box", (10, height), False),
                 # Clear of a box of 200 by 100 in the middle of the screen.
                 ("under its bottom right corner", (width - 10, height - 2), True)]
        for where, (x, y), covered in cases:
            with self.subTest(where=where):
                errors = answered_at((left + x, top + y))
                self.assertEqual([error for error in errors if "falls under it" in error] != [], covered, errors)
                self.assertEqual([error for error in errors if "falls under it" not in error], [])

    def test_the_box_of_another_message_takes_its_own_room(self):
        # The box of the special task's longer message reaches further left
        # than that of a question's, which leaves this corner clear.
        width, height = box_frame(WORTHS["Question"]["right message"])
        corner = ((SCREEN[0] - width) // 2 - 20, (SCREEN[1] - height) // 2 + 10)
        self.assertEqual(answered_at(corner), [])
        self.assertEqual(len([error for error in answered_at(corner, "SpecialTask") if "falls under it" in error]), 1)


class SheetAsHeard(unittest.TestCase):
    def test_a_role_is_given_for_each_kind_of_control_shown(self):
        sheet = bare_sheet(text_box=True)
        rows = [{"control": "", "role": "Window"}, {"control": "Label1", "role": "StaticText"},
                {"control": "Right1", "role": "Button"}, {"control": "Gauge1", "role": "ProgressBar"}]
        # (the rows, how many errors)
        cases = {"every kind given": (rows + [{"control": "Memo1", "role": "Section"}], 0),
                 "none for the read-only text box": (rows, 1),
                 "a role the tests do not know": (rows + [{"control": "Memo1", "role": "ReadOnlyText"}], 1)}
        for case, (given, errors) in cases.items():
            with self.subTest(case=case):
                table = check_tests_json.Table("bare/tests.json")
                check_tests_json.check_roles(table, {"sheet as heard": given}, sheet, [sheet])
                self.assertEqual(len(table.errors), errors, table.errors)


class WindowSizes(unittest.TestCase):
    """A window's client area, whichever of its sizes the definition gives
    (the About box gives only its client area)."""

    def test_client_area_as_given_or_from_the_outer_size(self):
        for definition, client in (({"ClientWidth": 300, "ClientHeight": 172}, (300, 172)),
                                   ({"Width": 308, "Height": 234}, (300, 200)),
                                   ({"Width": 308, "ClientHeight": 150}, (300, 150))):
            with self.subTest(definition=definition):
                self.assertEqual(client_size(definition), client)


if __name__ == "__main__":
    unittest.main()
