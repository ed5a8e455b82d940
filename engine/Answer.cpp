#include "Answer.h"

namespace engine {

AnswerHandler handlerOf(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Right:
        return {+5, Message::RightAnswer, Timing::MessageFirst};
    case AnswerKind::WrongMessageFirst:
        return {-5, Message::WrongAnswer, Timing::MessageFirst};
    case AnswerKind::WrongHideFirst:
        return {-5, Message::WrongAnswer, Timing::HideFirst};
    case AnswerKind::SpecialRight:
        return {+30, Message::SpecialTask, Timing::MessageFirst};
    case AnswerKind::SpecialWrong:
        return {-5, Message::WrongAnswer, Timing::MessageFirst};
    }
    return {0, Message::WrongAnswer, Timing::MessageFirst};
}

std::string_view messageText(Message message)
{
    switch (message) {
    case Message::RightAnswer:
        return "Tak! Brawo otrzymales 5 punktów!";
    case Message::WrongAnswer:
        return "Nie! Straciles 5 punktów!";
    case Message::SpecialTask:
        return "Tak! Brawo otrzymales 30 punktów za zadanie specjalne!!";
    }
    return {};
}

void answer(const AnswerHandler &handler, ScoreMeter &meter, AnswerPair pair, MessageBox &box)
{
    // The meter shows the new score before the message box opens.
    meter.setProgress(meter.progress() + handler.change);
    const std::string_view text = messageText(handler.message);
    if (handler.timing == Timing::MessageFirst)
        box.show(text);
    pair.pressed.hide();
    pair.partner.hide();
    if (handler.timing == Timing::HideFirst)
        box.show(text);
}

}  // namespace engine
