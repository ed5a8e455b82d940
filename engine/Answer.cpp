#include "Answer.h"

#include <cstdlib>
#include <stdexcept>

#include "speech/PolishNumbers.h"

namespace engine {
namespace {

// What an answer gives or takes, and the words that tell the pupil; the
// points, with the noun their number asks for, are written into the words
// where "%s" stands.
struct Outcome {
    int change;
    std::string_view words;
};

struct Scoring {
    Worth worth;
    std::string_view name;
    Outcome right;
    Outcome wrong;
};

constexpr Outcome lostFive = {-5, "Nie! Straciles %s!"};

// The scoring table: every point value and its wording, once.
constexpr Scoring scoring[] = {
    {Worth::Question, "Question", {+5, "Tak! Brawo otrzymales %s!"}, lostFive},
    {Worth::SpecialTask, "SpecialTask", {+30, "Tak! Brawo otrzymales %s za zadanie specjalne!!"}, lostFive},
};

std::string told(const Outcome &outcome)
{
    std::string text(outcome.words);
    text.replace(text.find("%s"), 2, pointsTold(unsigned(std::abs(outcome.change))));
    return text;
}

const Scoring &scoringOf(Worth worth)
{
    for (const Scoring &row : scoring)
        if (row.worth == worth)
            return row;
    throw std::logic_error("a worth without a row in the scoring table");
}

}  // namespace

std::string pointsTold(unsigned points)
{
    std::string told = std::to_string(points) + ' ';
    switch (speech::polishCountForm(points)) {
    case speech::CountForm::One:
        return told + "punkt";
    case speech::CountForm::Few:
        return told + "punkty";
    case speech::CountForm::Many:
        break;
    }
    return told + "punktów";
}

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

Answer answerTo(const Question &question, std::string_view pressed)
{
    const bool right = pressed == question.right;
    if (!right && pressed != question.wrong)
        throw std::invalid_argument(std::string(pressed) + " does not answer question " + question.name);
    const Scoring &row = scoringOf(question.worth);
    const Outcome &outcome = right ? row.right : row.wrong;
    const Timing timing = right ? Timing::MessageFirst : question.wrongTiming;

    Answer answer;
    answer.change = outcome.change;
    answer.message = told(outcome);
    answer.pressed = right ? question.right : question.wrong;
    answer.partner = right ? question.wrong : question.right;
    answer.steps = timing == Timing::MessageFirst ? std::array{Step::ChangeScore, Step::ShowMessage, Step::HidePair}
                                                  : std::array{Step::ChangeScore, Step::HidePair, Step::ShowMessage};
    return answer;
}

}  // namespace engine
