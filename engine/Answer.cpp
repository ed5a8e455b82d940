/*
 * Turns a button press into plain data for the caller to carry out, touching no window itself. One
 * table holds points and message for each worth: worthNamed searches it by the definition's
 * spelling, answerTo by enum value. answerTo only reports the change; scoreAfter is what applies
 * it to a score.
 */
#include "Answer.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "speech/Language.h"

namespace engine {
namespace {

using Message = speech::Language::Message;

// What an answer gives or takes, and the message that tells the pupil; the
// message tells the points of the same row.
struct Outcome {
    int change;
    Message message;
};

struct Scoring {
    Worth worth;
    std::string_view name;
    Outcome right;
    Outcome wrong;
};

constexpr Outcome lostFive = {-5, Message::Lost};

// The scoring table: every point value and its message, once.
constexpr Scoring scoring[] = {
    {Worth::Question, "Question", {+5, Message::Gained}, lostFive},
    {Worth::SpecialTask, "SpecialTask", {+30, Message::GainedForSpecialTask}, lostFive},
};

// The throw is reached only if a Worth value has no row, so a new enumerator needs one in the
// table.
const Scoring &scoringOf(Worth worth)
{
    for (const Scoring &row : scoring)
        if (row.worth == worth)
            return row;
    throw std::logic_error("a worth without a row in the scoring table");
}

}  // namespace

int scoreAfter(int score, int change)
{
    // 98 + 5 gives 100 rather than 103, and 3 - 5 gives 0 rather than -2.
    return std::clamp(score + change, lowestScore, highestScore);
}

// An unknown name leaves `worth` as it was, so the caller must check the result.
bool worthNamed(std::string_view name, Worth &worth)
{
    for (const Scoring &row : scoring) {
        if (row.name == name) {
            worth = row.worth;
            return true;
        }
    }
    return false;
}

bool timingNamed(std::string_view name, Timing &timing)
{
    if (name == "MessageFirst")
        timing = Timing::MessageFirst;
    else if (name == "HideFirst")
        timing = Timing::HideFirst;
    else
        return false;
    return true;
}

Answer answerTo(const Question &question, std::string_view pressed, const speech::Language &language)
{
    const bool right = pressed == question.right;
    // A button of another question is refused here, before it could be scored as a wrong answer.
    if (!right && pressed != question.wrong)
        throw std::invalid_argument(std::string(pressed) + " does not answer question " + question.name);
    const Scoring &row = scoringOf(question.worth);
    const Outcome &outcome = right ? row.right : row.wrong;
    // The question's timing counts for wrong answers only.
    const Timing timing = right ? Timing::MessageFirst : question.wrongTiming;

    Answer answer;
    answer.change = outcome.change;
    // The text takes the points without their sign, -5 as 5, and from the table: a pupil at 98 is
    // still told 5 although the score rises by 2.
    answer.message = language.message(outcome.message, unsigned(std::abs(outcome.change)));
    answer.pressed = right ? question.right : question.wrong;
    answer.partner = right ? question.wrong : question.right;
    answer.steps = timing == Timing::MessageFirst ? std::array{Step::ChangeScore, Step::ShowMessage, Step::HidePair}
                                                  : std::array{Step::ChangeScore, Step::HidePair, Step::ShowMessage};
    return answer;
}

}  // namespace engine
