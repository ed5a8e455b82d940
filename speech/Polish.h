// The programs in Polish: the one language written, with the spelling
// tables of the program that speaks it.
#pragma once

#include "Language.h"
#include "Spoken.h"

namespace speech {

class Polish : public Language {
public:
    explicit Polish(SpokenSpelling spelling = {}) : m_spelling(std::move(spelling)) {}

    std::string message(Message message, unsigned points) const override;
    std::string points(unsigned points) const override;
    std::string messageTitle() const override;
    std::string noQuestionLeft() const override;
    std::string spoken(std::string_view shown) const override;
    std::string figure(const std::vector<GridPoint> &points) const override;

private:
    SpokenSpelling m_spelling;
};

}  // namespace speech
