"""The scoring rule as the tests expect it (tests/scoring.json, written by
hand and read by the C++ tests too): what each worth gives and takes, what
the box says, and the meter's bounds."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scoring.json"), encoding="utf-8") as _file:
    _table = json.load(_file)

LOWEST, HIGHEST = _table["lowest"], _table["highest"]
WORTHS = _table["worths"]


def worth_of(question):
    """The row of QUESTION's worth, a question of a sheet's list: what it
    gives and takes and what its boxes say."""
    return WORTHS[question["Worth"]]


def score_after(score, change):
    """The meter's value after CHANGE, kept within its bounds."""
    return min(max(score + change, LOWEST), HIGHEST)
