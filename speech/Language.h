// Every word the programs show or say that no window definition holds: the
// messages of an answer, the points they tell, what a listener is told that
// the windows do not show, and the spoken form of every text a window
// shows. Start-up chooses the one language of a run; Polish is the only
// one written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FigureWords.h"

namespace speech {

class Language {
public:
    virtual ~Language() = default;

    // What the box after an answer says of it.
    enum class Message { Gained, GainedForSpecialTask, Lost };

    // The box's text, telling `points` with the noun their number asks for.
    virtual std::string message(Message message, unsigned points) const = 0;
    // A number of points as a message tells it: "5 punktów".
    virtual std::string points(unsigned points) const = 0;
    // The title of the box an answer opens.
    virtual std::string messageTitle() const = 0;
    // Told where the focus goes once no question is left to answer.
    virtual std::string noQuestionLeft() const = 0;
    // A text shown on the screen (UTF-8) as a screen reader is to say it.
    virtual std::string spoken(std::string_view shown) const = 0;
    // A figure on a grid, point by point.
    virtual std::string figure(const std::vector<GridPoint> &points) const = 0;
};

// The language of the run, chosen once at start-up before any window is
// built; throws std::logic_error when none was chosen.
void useLanguage(const Language &language);
const Language &language();

}  // namespace speech
