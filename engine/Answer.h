// What a press of an answer button does, worked out from the question it
// answers: how the score changes, what the pupil is told and in which order
// the steps come. Plain values, free of any windowing code; the sheet
// carries the steps out.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace speech {
class Language;
}

namespace engine {

// What a question is worth: each is one row of the scoring table.
enum class Worth { Question, SpecialTask };

// When a wrong answer's pair leaves the sheet: once the message box is
// closed, or before it opens. A right answer always shows its message first.
enum class Timing { MessageFirst, HideFirst };

// One question of a sheet, as the sheet's definition lists it.
struct Question {
    std::string name;     // as the sheet numbers it: "1a", "2", "6"
    std::string askedBy;  // the control that asks it
    std::string right;    // the right button
    std::string wrong;    // the wrong button
    Worth worth = Worth::Question;
    Timing wrongTiming = Timing::MessageFirst;
    int line = 0;  // where the definition lists it
};

// The bounds the score is kept within, from the start of a run on.
inline constexpr int lowestScore = 0;
inline constexpr int highestScore = 100;

// The score after `change`, kept within its bounds.
int scoreAfter(int score, int change);

// The names a definition uses for worths and timings; false if unknown.
bool worthNamed(std::string_view name, Worth &worth);
bool timingNamed(std::string_view name, Timing &timing);

enum class Step { ChangeScore, ShowMessage, HidePair };

// The answer operation for one button: the score change, the message text
// (UTF-8), the two buttons to hide, and the steps in their order. The score
// always changes first, so the new score is on screen when the box opens.
struct Answer {
    int change = 0;
    std::string message;
    std::string pressed;
    std::string partner;
    std::array<Step, 3> steps{};
};

// The answer given by pressing `pressed`, one of the question's buttons,
// its message told in `language`.
Answer answerTo(const Question &question, std::string_view pressed, const speech::Language &language);

}  // namespace engine
