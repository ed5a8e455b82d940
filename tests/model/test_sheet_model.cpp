// A program's exercise sheet as its model decides it, without any window:
// a pupil's whole walk through the sheet by focus moves and presses, every
// step of every answer, the score, where the focus goes and what a listener
// is told, each checked against the hand-written tables; and the content a
// sheet cannot run, refused at its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SheetFixture.h"
#include "model/Sheet.h"
#include "speech/Polish.h"

using sheetfixture::Json;
using Kind = model::Step::Kind;

namespace {

const speech::Polish &polish()
{
    static const speech::Polish language(sheetfixture::spelling());
    return language;
}

// A view as the desktop windows are one: it carries each step out and
// reports the focus as a window moves it (back to the control that had it
// when a box closes, or to the first control left when none has it).
struct View {
    explicit View(model::Sheet &viewed) : sheet(viewed) {}

    model::Sheet &sheet;
    std::string focus;
    std::set<std::string> hidden;
    std::vector<model::Step> steps;

    void focusTo(const std::string &control)
    {
        sheet.focusMoved(focus, control);
        focus = control;
    }

    // The first control in tab order still on the sheet; buttons only, if asked.
    std::string firstLeft(bool buttonsOnly) const
    {
        std::vector<const model::Control *> order;
        for (const model::Control &control : sheet.content().controls)
            if (control.tabOrder >= 0 && !hidden.count(control.name) && (!buttonsOnly || control.role == model::Role::Button))
                order.push_back(&control);
        const auto first = std::min_element(order.begin(), order.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
        return first == order.end() ? std::string() : (*first)->name;
    }

    void open()
    {
        focus.clear();
        focusTo(firstLeft(false));
    }

    // A click: the button takes the focus, then answers.
    void press(const std::string &button)
    {
        focusTo(button);
        steps.clear();
        sheet.press(button);
        while (std::optional<model::Step> step = sheet.nextStep()) {
            steps.push_back(*step);
            switch (step->kind) {
            case Kind::ShowScore:
                break;
            case Kind::ShowMessage: {
                // The box closes; the sheet takes the focus back.
                const std::string back = focus.empty() ? firstLeft(false) : focus;
                focus.clear();
                if (!back.empty())
                    focusTo(back);
                break;
            }
            case Kind::Hide:
                for (const std::string &control : step->controls) {
                    hidden.insert(control);
                    if (focus == control)
                        focus.clear();
                }
                break;
            case Kind::Focus:
                focusTo(step->controls.front());
                break;
            }
        }
    }

    std::vector<Kind> kinds() const
    {
        std::vector<Kind> kinds;
        for (const model::Step &step : steps)
            kinds.push_back(step.kind);
        return kinds;
    }
};

std::string name(const model::Sheet &sheet, const std::string &control)
{
    const auto found = sheet.names().find(control);
    return found == sheet.names().end() ? std::string() : found->second;
}

// The row of the tests' scoring table under the name a definition gives the
// worth.
const Json &worthRow(engine::Worth worth)
{
    for (const auto &row : sheetfixture::scoring()["worths"].items()) {
        engine::Worth named;
        if (engine::worthNamed(row.key(), named) && named == worth)
            return row.value();
    }
    throw std::runtime_error("a worth with no row in tests/scoring.json");
}

TEST(SheetModel, ControlsAreNamedAsTheSheetIsHeard)
{
    model::Sheet sheet(sheetfixture::sheetContent(), polish());
    View view(sheet);
    view.open();
    for (const Json &row : sheetfixture::expected()["sheet as heard"]) {
        const std::string control = row["control"];
        if (row.contains("told")) {
            EXPECT_EQ(name(sheet, control), sheetfixture::told(row["told"])) << control;
        } else if (row["role"] == "Section" || row["role"] == "EditableText") {
            EXPECT_EQ(name(sheet, control), sheetfixture::spoken(row["spoken"])) << control;
        }
    }
}

// Where the pupil comes into a section, a button says all the section asks;
// within it, its question and answer only; from its partner, its answer.
TEST(SheetModel, ButtonsSayTheirSectionWhereThePupilComesIn)
{
    model::Sheet sheet(sheetfixture::sheetContent(), polish());
    View view(sheet);
    view.open();
    for (const Json &row : sheetfixture::expected()["heard on the way"]) {
        view.focusTo(row["focus"]);
        EXPECT_EQ(name(sheet, row["control"]), sheetfixture::told(row["told"])) << row["focus"];
    }
}

// Every question answered in turn, right and wrong by turns, as a listening
// pupil does: the steps in the order the question's timing asks, the score
// kept within its bounds, the box's words, and the focus after every box on
// the first answer button left, until none is left.
TEST(SheetModel, AWalkThroughTheWholeSheet)
{
    model::Sheet sheet(sheetfixture::sheetContent(), polish());
    sheet.setListening(true);
    View view(sheet);
    view.open();
    const Json &table = sheetfixture::scoring();
    int score = table["lowest"];
    bool right = true;
    for (const engine::Question &question : sheet.content().questions) {
        SCOPED_TRACE("question " + question.name);
        const Json &worth = worthRow(question.worth);
        const std::string message = worth[right ? "right message" : "wrong message"];
        score = std::clamp(score + worth[right ? "right" : "wrong"].get<int>(), table["lowest"].get<int>(), table["highest"].get<int>());
        const bool hideFirst = !right && question.wrongTiming == engine::Timing::HideFirst;
        const bool last = &question == &sheet.content().questions.back();
        const std::map<std::string, std::string> namesBefore = sheet.names();
        view.press(right ? question.right : question.wrong);

        ASSERT_GE(view.steps.size(), 3u);
        const std::vector<Kind> all = view.kinds();
        const std::vector<Kind> firstThree(all.begin(), all.begin() + 3);
        const std::vector<Kind> order = hideFirst ? std::vector<Kind>{Kind::ShowScore, Kind::Hide, Kind::ShowMessage}
                                                  : std::vector<Kind>{Kind::ShowScore, Kind::ShowMessage, Kind::Hide};
        EXPECT_EQ(firstThree, order);
        EXPECT_EQ(view.steps[0].score, score);
        EXPECT_EQ(sheet.score(), score);
        const model::Step &box = view.steps[hideFirst ? 2 : 1];
        EXPECT_EQ(box.title, "Information");
        EXPECT_EQ(box.text, message);
        EXPECT_EQ(box.spoken, sheetfixture::spoken(message) + " " + sheetfixture::spoken("Twoje wyniki :") + ", " +
                                  sheetfixture::spoken(std::to_string(score) + " procent"));
        const model::Step &hide = view.steps[hideFirst ? 1 : 2];
        EXPECT_EQ(hide.controls,
                  (std::vector<std::string>{right ? question.right : question.wrong, right ? question.wrong : question.right}));
        EXPECT_TRUE(sheet.answered(question.name));

        if (!last) {
            EXPECT_EQ(view.focus, view.firstLeft(true));
        } else {
            // No question is left: the first control left says so first.
            const std::string first = view.firstLeft(false);
            ASSERT_FALSE(first.empty());
            EXPECT_EQ(view.focus, first);
            EXPECT_EQ(name(sheet, first),
                      sheetfixture::toldSpoken({sheetfixture::saidOfNoVisibleText("no question left"), namesBefore.at(first)}));
        }
        right = !right;
    }
    // A press of an answered pair does nothing.
    view.press(sheet.content().questions.front().right);
    EXPECT_TRUE(view.steps.empty());
}

// With no assistive technology listening, the focus after an answer is the
// window's own: given up with a button hidden after its box.
TEST(SheetModel, UnheardTheFocusIsTheWindows)
{
    model::Sheet sheet(sheetfixture::sheetContent(), polish());
    View view(sheet);
    view.open();
    const engine::Question &first = sheet.content().questions.front();
    view.press(first.right);
    EXPECT_EQ(view.kinds(), (std::vector<Kind>{Kind::ShowScore, Kind::ShowMessage, Kind::Hide}));
    EXPECT_EQ(view.focus, "");
}

}  // namespace
