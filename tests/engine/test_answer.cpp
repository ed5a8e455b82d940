// The answer operation alone: score changes, clamping, messages and the
// order in which the pupil sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Answer.h"

using namespace engine;

namespace {

// Records every step the operation takes, in order.
struct Sheet : ScoreMeter, MessageBox {
    int score = 0;
    std::vector<std::string> steps;

    int progress() const override { return score; }
    void setProgress(int value) override
    {
        score = std::clamp(value, 0, 100);
        steps.push_back("score " + std::to_string(score));
    }
    void show(std::string_view text) override { steps.push_back("message " + std::string(text)); }
};

struct Button : AnswerButton {
    Button(Sheet &sheet, std::string name) : sheet(sheet), name(std::move(name)) {}
    void hide() override { sheet.steps.push_back("hide " + name); }
    Sheet &sheet;
    std::string name;
};

const std::string right = "message Tak! Brawo otrzymales 5 punktów!";
const std::string wrong = "message Nie! Straciles 5 punktów!";
const std::string special = "message Tak! Brawo otrzymales 30 punktów za zadanie specjalne!!";

struct Case {
    const char *name;
    AnswerKind kind;
    int before;
    std::vector<std::string> steps;
};

class Answering : public testing::TestWithParam<Case> {};

TEST_P(Answering, ChangesTheScoreThenShowsAndHidesInItsOrder)
{
    const Case &c = GetParam();
    Sheet sheet;
    sheet.score = c.before;
    Button pressed(sheet, "pressed");
    Button partner(sheet, "partner");
    answer(handlerOf(c.kind), sheet, {pressed, partner}, sheet);
    EXPECT_EQ(sheet.steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Answering,
    testing::Values(
        Case{"RightFromZero", AnswerKind::Right, 0, {"score 5", right, "hide pressed", "hide partner"}},
        Case{"RightReachesTheTop", AnswerKind::Right, 95, {"score 100", right, "hide pressed", "hide partner"}},
        Case{"RightAtTheTopIsLost", AnswerKind::Right, 100, {"score 100", right, "hide pressed", "hide partner"}},
        Case{"WrongAtZeroStillTells", AnswerKind::WrongMessageFirst, 0, {"score 0", wrong, "hide pressed", "hide partner"}},
        Case{"WrongMessageFirst", AnswerKind::WrongMessageFirst, 10, {"score 5", wrong, "hide pressed", "hide partner"}},
        Case{"WrongHideFirst", AnswerKind::WrongHideFirst, 10, {"score 5", "hide pressed", "hide partner", wrong}},
        Case{"SpecialIsCutAtTheTop", AnswerKind::SpecialRight, 80, {"score 100", special, "hide pressed", "hide partner"}},
        Case{"SpecialFromSeventy", AnswerKind::SpecialRight, 70, {"score 100", special, "hide pressed", "hide partner"}},
        Case{"SpecialWrong", AnswerKind::SpecialWrong, 30, {"score 25", wrong, "hide pressed", "hide partner"}}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(Answering, LostPointsAreNotGivenBack)
{
    // A wrong answer at 0 loses nothing; the next right answer starts from 0.
    Sheet sheet;
    Button a(sheet, "a"), b(sheet, "b");
    answer(handlerOf(AnswerKind::WrongHideFirst), sheet, {a, b}, sheet);
    answer(handlerOf(AnswerKind::Right), sheet, {a, b}, sheet);
    EXPECT_EQ(sheet.score, 5);
}

}  // namespace
