/*
 * Sets up the exercise sheet from its form definition and a table that says how each button
 * answers. A question takes two mirrored rows: Button15 is Right with partner Button16, and
 * Button16 is WrongHideFirst with partner Button15, so a change to a pair has to be made in both.
 * The kind carries the scoring and the order of steps, and engine::answerHandlers turns the rows
 * into click handlers for the form.
 */
#include "Unit7.h"

#include "engine/SheetAnswers.h"

// Starts as null; the sheet has to be created before this is used.
TForm7 *Form7 = nullptr;

namespace {

using engine::AnswerKind;

// Every button with its kind and the two buttons of its question, right
// button first, in sheet order.
const std::vector<engine::AnswerRow> answerRows = {
    {"Button1Click", AnswerKind::Right, "Button1", "Button2"},
    {"Button2Click", AnswerKind::WrongMessageFirst, "Button2", "Button1"},
    {"Button4Click", AnswerKind::Right, "Button4", "Button3"},
    {"Button3Click", AnswerKind::WrongMessageFirst, "Button3", "Button4"},
    {"Button5Click", AnswerKind::Right, "Button5", "Button6"},
    {"Button6Click", AnswerKind::WrongMessageFirst, "Button6", "Button5"},
    {"Button7Click", AnswerKind::Right, "Button7", "Button12"},
    {"Button12Click", AnswerKind::WrongMessageFirst, "Button12", "Button7"},
    {"Button8Click", AnswerKind::Right, "Button8", "Button13"},
    {"Button13Click", AnswerKind::WrongMessageFirst, "Button13", "Button8"},
    {"Button9Click", AnswerKind::Right, "Button9", "Button14"},
    {"Button14Click", AnswerKind::WrongMessageFirst, "Button14", "Button9"},
    {"Button10Click", AnswerKind::Right, "Button10", "Button11"},
    {"Button11Click", AnswerKind::WrongMessageFirst, "Button11", "Button10"},
    {"Button15Click", AnswerKind::Right, "Button15", "Button16"},
    {"Button16Click", AnswerKind::WrongHideFirst, "Button16", "Button15"},
    {"Button17Click", AnswerKind::Right, "Button17", "Button18"},
    {"Button18Click", AnswerKind::WrongHideFirst, "Button18", "Button17"},
    {"Button19Click", AnswerKind::Right, "Button19", "Button23"},
    {"Button23Click", AnswerKind::WrongHideFirst, "Button23", "Button19"},
    {"Button20Click", AnswerKind::Right, "Button20", "Button22"},
    {"Button22Click", AnswerKind::WrongHideFirst, "Button22", "Button20"},
    {"Button21Click", AnswerKind::Right, "Button21", "Button24"},
    {"Button24Click", AnswerKind::WrongMessageFirst, "Button24", "Button21"},
    {"Button27Click", AnswerKind::Right, "Button27", "Button28"},
    {"Button28Click", AnswerKind::WrongHideFirst, "Button28", "Button27"},
    {"Button25Click", AnswerKind::Right, "Button25", "Button26"},
    {"Button26Click", AnswerKind::WrongHideFirst, "Button26", "Button25"},
    {"Button29Click", AnswerKind::SpecialRight, "Button29", "Button30"},
    {"Button30Click", AnswerKind::SpecialWrong, "Button30", "Button29"},
};

}  // namespace

// The base class is not constructed yet when `this` is passed, which works because answerHandlers
// only stores the pointer and looks for controls at a click. The rows are filled during static
// initialization, so no global object elsewhere may construct this form.
TForm7::TForm7() : TForm(QStringLiteral(":/forms/Unit7.json"), engine::answerHandlers(this, answerRows)) {}
