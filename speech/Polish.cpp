#include "Polish.h"

#include "PolishNumbers.h"

namespace speech {

std::string Polish::message(Message message, unsigned points) const
{
    // The windows write these without their Polish letters, as the rest of
    // the sheets; the spelling tables read them right.
    switch (message) {
    case Message::Gained:
        return "Tak! Brawo otrzymales " + this->points(points) + "!";
    case Message::GainedForSpecialTask:
        return "Tak! Brawo otrzymales " + this->points(points) + " za zadanie specjalne!!";
    case Message::Lost:
        break;
    }
    return "Nie! Straciles " + this->points(points) + "!";
}

std::string Polish::points(unsigned points) const
{
    std::string told = std::to_string(points) + ' ';
    switch (polishCountForm(points)) {
    case CountForm::One:
        return told + "punkt";
    case CountForm::Few:
        return told + "punkty";
    case CountForm::Many:
        break;
    }
    return told + "punktów";
}

std::string Polish::messageTitle() const
{
    // The box keeps the title the platform gave it in every language.
    return "Information";
}

std::string Polish::noQuestionLeft() const
{
    return "Nie ma już pytań.";
}

std::string Polish::spoken(std::string_view shown) const
{
    return spokenPolish(shown, m_spelling);
}

std::string Polish::figure(const std::vector<GridPoint> &points) const
{
    return figureInWords(points);
}

}  // namespace speech
