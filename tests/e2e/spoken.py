"""What a screen reader is to say for a visible text, from the tables of
spoken forms written by hand, which the C++ tests read too: the shared one
(tests/speech/spoken-forms.json), the messages of the scoring rule ("spoken
forms" in tests/scoring.json) and each program's own texts ("spoken forms"
in the tests.json of its folder)."""

import glob
import json
import os

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "speech", "spoken-forms.json")

with open(TABLE, encoding="utf-8") as file:
    _table = json.load(file)

# Characters a speech synthesiser names aloud when it meets them.
NAMED = _table["named"]
# Words that may be heard though Debian's Polish dictionary lacks them.
NOT_IN_THE_DICTIONARY = set(_table["not in the dictionary"]["words"])
# What is said where nothing shown says it: once no question is left.
NO_QUESTION_LEFT = _table["said of no visible text"]["no question left"]
FORMS = {visible: spoken for group in _table["forms"].values() for visible, spoken in group.items()}
_others = [os.path.join(os.path.dirname(TABLE), "..", "scoring.json")]
_others += glob.glob(os.path.join(os.path.dirname(TABLE), "..", "..", "*", "tests.json"))
for _expectations in _others:
    with open(_expectations, encoding="utf-8") as file:
        FORMS.update(json.load(file).get("spoken forms", {}))


def spoken(visible):
    """The spoken form of VISIBLE; a text the table lacks is a fault of the
    test, reported at once."""
    if visible not in FORMS:
        raise KeyError(f'no spoken form of "{visible}" in {TABLE}, tests/scoring.json or a program\'s tests.json')
    return FORMS[visible]


def told(visible_texts):
    """Visible texts told one after another, as a screen reader is given
    them: each spoken, a sentence closed by a full stop unless it ends in a
    mark of its own; blank ones left out. What is said of no visible text (a
    figure point by point) stands in the list as {"said": words}."""
    sentences = []
    for visible in visible_texts:
        sentence = (visible["said"] if isinstance(visible, dict) else spoken(visible)).strip()
        if sentence:
            sentences.append(sentence if sentence[-1] in ".!?" else sentence + ".")
    return " ".join(sentences)
