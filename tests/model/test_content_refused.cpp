// Content a sheet cannot run is refused before it runs, at the file and the
// line of the fault, each kind of fault by its own words; and a sheet where
// an answer leaves no control at all still tells that no question is left.
#include <gtest/gtest.h>

#include <functional>

#include "SheetFixture.h"
#include "model/Sheet.h"
#include "speech/Polish.h"

namespace {

using model::Role;

// A small sheet: a heading, a question's label and two buttons, a picture
// with its caption, a meter; one question in one section with the figure.
model::SheetContent small()
{
    model::SheetContent content;
    content.fileName = "UnitX.json";
    // The line blamed when the fault lies in no entry of its own: QuestionInNoSection expects
    // UnitX.json:1. Question, section and figure carry 10, 12 and 14, so the number in an error
    // tells which entry was blamed.
    content.line = 1;
    // The last two numbers of a row are its tab order and its line. -1 keeps a control out of the
    // tab order, which leaves Button1 and Button2 as the two that can take the focus; the last
    // test relies on that.
    content.controls = {{"Label8", Role::Label, "1. Oblicz", {}, {}, -1, 2}, {"Label1", Role::Label, "a) 2 + 2 =", {}, {}, -1, 3},
                        {"Button1", Role::Button, "4", {}, {}, 0, 4},        {"Button2", Role::Button, "5", {}, {}, 1, 5},
                        {"Image2", Role::Picture, {}, "Uklad", {}, -1, 6},   {"Label11", Role::Label, "Rysunek 1", {}, {}, -1, 7},
                        {"Gauge1", Role::Meter, {}, {}, {}, -1, 8}};
    engine::Question question{"1a", "Label1", "Button1", "Button2"};
    question.line = 10;
    content.questions = {question};
    // The empty second field is the task. The Intact row shows that a section without one is
    // accepted, while UnknownTask shows that a name matching no control is refused.
    content.sections = {{"Label8", {}, "Image2", {"1a"}, 12}};
    content.figures = {{"Image2", "Label11", {{"A", 1, 2}}, 14}};
    return content;
}

// One row of the table: `damage` changes a fresh small() in place, and `error` is the whole text
// expected from the exception. The name ends up in the test's name, so it must be unique and hold
// nothing but letters, digits and underscores.
struct Fault {
    const char *name;
    std::function<void(model::SheetContent &)> damage;
    const char *error;  // empty: accepted
};

class ContentRefused : public testing::TestWithParam<Fault> {};

TEST_P(ContentRefused, AtItsLineByItsWords)
{
    model::SheetContent content = small();
    GetParam().damage(content);
    // Held as a std::string so that EXPECT_EQ compares the characters; two char pointers would be
    // compared by address.
    const std::string error = GetParam().error;
    try {
        model::checkContent(content);
        // Reached when checkContent returns without throwing. A row that expects an error fails
        // here, and the Intact row fails in the handler below if its content is refused.
        EXPECT_EQ(error, "") << "accepted";
    } catch (const model::ContentError &refused) {
        EXPECT_EQ(refused.what(), error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentRefused,
    testing::Values(Fault{"Intact", [](model::SheetContent &) {}, ""},
                    Fault{"UnknownButton", [](model::SheetContent &c) { c.questions[0].right = "Button9"; },
                          "UnitX.json:10: Right names no control of the window (question 1a)"},
                    Fault{"LabelAsButton", [](model::SheetContent &c) { c.questions[0].wrong = "Label1"; },
                          "UnitX.json:10: Wrong names Label1, which is not a control of the kind it needs (question 1a)"},
                    Fault{"AskedByAButton", [](model::SheetContent &c) { c.questions[0].askedBy = "Button1"; },
                          "UnitX.json:10: AskedBy names Button1, which is not a control of the kind it needs (question 1a)"},
                    Fault{"WithoutAName", [](model::SheetContent &c) { c.questions[0].name = ""; },
                          "UnitX.json:10: a question without a name"},
                    Fault{"ButtonOfTwoQuestions",
                          [](model::SheetContent &c) {
                              engine::Question second{"1b", "Label1", "Button2", "Button1"};
                              second.line = 11;
                              c.questions.push_back(second);
                              c.sections[0].questions.push_back("1b");
                          },
                          "UnitX.json:11: Button2 answers a second question (question 1b)"},
                    Fault{"QuestionInNoSection", [](model::SheetContent &c) { c.sections[0].questions.clear(); },
                          "UnitX.json:1: question 1a is in no section"},
                    Fault{"QuestionInTwoSections",
                          [](model::SheetContent &c) {
                              // Lists 1a again under a section of its own line, so the expected 13
                              // shows that the second listing is blamed and not the first at 12.
                              c.sections.push_back({"Label8", {}, {}, {"1a"}, 13});
                          },
                          "UnitX.json:13: question 1a is in no list or in two sections (section Label8)"},
                    Fault{"UnknownHeading", [](model::SheetContent &c) { c.sections[0].heading = "Label99"; },
                          "UnitX.json:12: Heading names no control of the window (section Label99)"},
                    Fault{"UnknownTask", [](model::SheetContent &c) { c.sections[0].task = "Memo9"; },
                          "UnitX.json:12: Task names no control of the window (section Label8)"},
                    Fault{"FigureNotOfTheFigures", [](model::SheetContent &c) { c.sections[0].figure = "Label11"; },
                          "UnitX.json:12: Figure names no picture of the sheet's Figures (section Label8)"},
                    Fault{"FigureOfNoPicture", [](model::SheetContent &c) { c.figures[0].image = "Label1"; },
                          "UnitX.json:14: Image names Label1, which is not a control of the kind it needs (figure Label1)"},
                    Fault{"CaptionOfNoLabel", [](model::SheetContent &c) { c.figures[0].caption = "Label77"; },
                          "UnitX.json:14: Caption names no control of the window (figure Image2)"},
                    Fault{"FigureWithoutPoints", [](model::SheetContent &c) { c.figures[0].points.clear(); },
                          "UnitX.json:14: a figure without Points or Vertices (figure Image2)"},
                    Fault{"SecondMeter",
                          [](model::SheetContent &c) {
                              c.controls.push_back({"Gauge2", Role::Meter, {}, {}, {}, -1, 9});
                          },
                          "UnitX.json:9: a second score meter (Gauge2)"}),
    [](const testing::TestParamInfo<Fault> &info) { return std::string(info.param.name); });

// Once the last answer leaves no control that takes the focus, the box says
// that no question is left, as nowhere else could.
TEST(ContentRefused, NoControlLeftTheBoxSaysNoQuestionIsLeft)
{
    const speech::Polish polish;
    model::Sheet sheet(small(), polish);
    sheet.setListening(true);
    // The sheet's one question is answered, which hides both of its buttons, and no other control
    // has a tab order of 0 or more.
    sheet.press("Button1");
    std::string spoken;
    // Takes the steps until none is left. Without a ShowMessage step `spoken` stays empty and the
    // size check below fails.
    while (std::optional<model::Step> step = sheet.nextStep())
        if (step->kind == model::Step::Kind::ShowMessage)
            spoken = step->spoken;
    const std::string tail = sheetfixture::saidOfNoVisibleText("no question left");
    // Must stop the test before the subtraction below: the sizes are unsigned, so a shorter
    // `spoken` would wrap to a huge position and substr would throw.
    ASSERT_GE(spoken.size(), tail.size());
    EXPECT_EQ(spoken.substr(spoken.size() - tail.size()), tail);
}

}  // namespace
