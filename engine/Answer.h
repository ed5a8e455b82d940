// What a press of an answer button does: change the score, tell the pupil
// in a message box and remove both buttons of the question, in the order the
// button's handler fixes. Free of any windowing code; the sheet supplies the
// three operations it needs through the small interfaces below.
#pragma once

#include <string_view>

namespace engine {

enum class Message { RightAnswer, WrongAnswer, SpecialTask };

enum class Timing { MessageFirst, HideFirst };

// The complete behaviour of one answer button.
struct AnswerHandler {
    int change;
    Message message;
    Timing timing;
};

// The kinds of answer button the sheets are made of.
enum class AnswerKind { Right, WrongMessageFirst, WrongHideFirst, SpecialRight, SpecialWrong };

AnswerHandler handlerOf(AnswerKind kind);

// The exact text of a message, UTF-8.
std::string_view messageText(Message message);

// The score meter: holds the score and clamps whatever it is given into
// its own bounds.
class ScoreMeter {
public:
    virtual ~ScoreMeter() = default;
    virtual int progress() const = 0;
    virtual void setProgress(int value) = 0;
};

class AnswerButton {
public:
    virtual ~AnswerButton() = default;
    virtual void hide() = 0;
};

// A modal information box; returns when the pupil has closed it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(std::string_view text) = 0;
};

struct AnswerPair {
    AnswerButton &pressed;
    AnswerButton &partner;
};

void answer(const AnswerHandler &handler, ScoreMeter &meter, AnswerPair pair, MessageBox &box);

}  // namespace engine
