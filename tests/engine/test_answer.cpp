// The answer operation alone: what each button of a question gives or
// takes and what the pupil is told, as the tests' scoring table says, and
// in which order; and how a message tells any number of points.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScoringTable.h"
#include "engine/Answer.h"
#include "speech/Polish.h"

using namespace engine;

namespace {

const Step score = Step::ChangeScore;
const Step message = Step::ShowMessage;
const Step hide = Step::HidePair;

// The language whose messages the table writes.
const speech::Polish polish;

const scoringtable::Worth &ordinary = scoringtable::worth("Question");
const scoringtable::Worth &special = scoringtable::worth("SpecialTask");

Question question(Worth worth, Timing wrongTiming)
{
    return {"1a", "Label1", "Button1", "Button2", worth, wrongTiming};
}

struct Case {
    const char *name;
    Worth worth;
    Timing wrongTiming;
    const char *pressed;
    int change;
    std::string_view message;
    std::array<Step, 3> steps;
};

class Answering : public testing::TestWithParam<Case> {};

TEST_P(Answering, GivesItsPointsWordsAndOrder)
{
    const Case &c = GetParam();
    const Answer answer = answerTo(question(c.worth, c.wrongTiming), c.pressed, polish);
    EXPECT_EQ(answer.change, c.change);
    EXPECT_EQ(answer.message, c.message);
    EXPECT_EQ(answer.steps, c.steps);
    EXPECT_EQ(answer.pressed, c.pressed);
    EXPECT_EQ(answer.partner, std::string(c.pressed) == "Button1" ? "Button2" : "Button1");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Answering,
    testing::Values(
        Case{"Right", Worth::Question, Timing::HideFirst, "Button1", ordinary.right, ordinary.rightMessage, {score, message, hide}},
        Case{"WrongMessageFirst",
             Worth::Question,
             Timing::MessageFirst,
             "Button2",
             ordinary.wrong,
             ordinary.wrongMessage,
             {score, message, hide}},
        Case{
            "WrongHideFirst", Worth::Question, Timing::HideFirst, "Button2", ordinary.wrong, ordinary.wrongMessage, {score, hide, message}},
        Case{"SpecialRight",
             Worth::SpecialTask,
             Timing::MessageFirst,
             "Button1",
             special.right,
             special.rightMessage,
             {score, message, hide}},
        Case{"SpecialWrong",
             Worth::SpecialTask,
             Timing::MessageFirst,
             "Button2",
             special.wrong,
             special.wrongMessage,
             {score, message, hide}}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// Whatever a worth gives or takes, the noun "punkt" agrees with the number
// the message tells.
TEST(Answering, TellsPointsWithTheNounTheirNumberAsksFor)
{
    for (const scoringtable::PointsTold &row : scoringtable::pointsTold)
        EXPECT_EQ(polish.points(unsigned(row.points)), row.told);
}

// The score stays within the bounds of the scoring rule, whatever an
// answer gives or takes.
TEST(Answering, KeepsTheScoreWithinItsBounds)
{
    struct Bounded {
        int score, change, after;
    };
    const int lowest = scoringtable::lowest, highest = scoringtable::highest;
    for (const Bounded &row : {Bounded{lowest, -5, lowest}, Bounded{lowest + 3, -5, lowest}, Bounded{lowest, +5, lowest + 5},
                               Bounded{highest - 10, +30, highest}, Bounded{highest, +5, highest}, Bounded{highest, -5, highest - 5}}) {
        EXPECT_EQ(scoreAfter(row.score, row.change), row.after) << row.score << " " << row.change;
    }
    EXPECT_EQ(lowestScore, lowest);
    EXPECT_EQ(highestScore, highest);
}

TEST(Answering, OnlyTheQuestionsOwnButtonsAnswerIt)
{
    EXPECT_THROW(answerTo(question(Worth::Question, Timing::MessageFirst), "Button3", polish), std::invalid_argument);
}

TEST(Answering, DefinitionNamesOfWorthsAndTimings)
{
    Worth worth = Worth::Question;
    Timing timing = Timing::MessageFirst;
    EXPECT_TRUE(worthNamed("SpecialTask", worth));
    EXPECT_EQ(worth, Worth::SpecialTask);
    EXPECT_TRUE(timingNamed("HideFirst", timing));
    EXPECT_EQ(timing, Timing::HideFirst);
    EXPECT_FALSE(worthNamed("Bonus", worth));
    EXPECT_FALSE(timingNamed("Later", timing));
}

}  // namespace
