// A running exercise sheet, as it decides, free of any window: the score
// within its bounds, the questions answered, the steps of an answer handed
// out one at a time for a view to carry out, where the focus goes after an
// answer, and what a listener is told as the focus moves and at each step.
// The view reports what the pupil does (a press, a focus move) and carries
// out each step before it asks for the next, so that a view that cannot
// wait inside a step (a browser) carries out the same steps.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SheetContent.h"

namespace speech {
class Language;
}

namespace model {

// One thing a view does for an answer.
struct Step {
    enum class Kind {
        ShowScore,    // the meter shows `score`, on the screen at once
        ShowMessage,  // a box titled `title` says `text`; a listener hears `spoken`
        Hide,         // `controls` leave the sheet
        Focus,        // `controls[0]` takes the focus, named `name` where it is not empty
    };
    Kind kind;
    int score = 0;
    std::string title, text, spoken;
    std::vector<std::string> controls;
    std::string name;
};

// What a listener is told as the focus comes to a control of the sheet: the
// control's new name, where it changes, and the figure of the section the
// pupil is now in, which the score is read with.
struct FocusTold {
    std::optional<std::string> name;
    std::optional<std::string> figure;
};

class Sheet {
public:
    // Checks every name the content gives; throws ContentError naming the
    // file and the line of the first that does not resolve.
    Sheet(SheetContent content, const speech::Language &language);

    int score() const { return m_score; }
    // The meter was set by other code than an answer's (the window's own):
    // the score follows it, kept within its bounds.
    void setScore(int score) { m_score = engine::scoreAfter(score, 0); }
    bool answered(const std::string &question) const { return m_answered.count(question) != 0; }
    bool shown(const std::string &control) const { return !m_hidden.count(control); }
    const SheetContent &content() const { return m_content; }
    // The question a button answers; null for any other control.
    const engine::Question *questionOf(const std::string &button) const;

    // What a listener is told of each control from the start: its name
    // (answer buttons, text boxes, tasks) and its description (figures).
    const std::map<std::string, std::string> &names() const { return m_names; }
    const std::map<std::string, std::string> &descriptions() const { return m_descriptions; }
    // The meter's name and the label that stands for it, if any.
    const Control *meter() const { return m_meter; }
    // What the meter says when read out: its label, then the score.
    std::string scoreRead() const;

    // Whether assistive technology listens: after an answer it is never
    // left without a focus.
    void setListening(bool listening) { m_listening = listening; }

    // The pupil pressed `button`; its answer's steps follow. Ignored for a
    // button that answers nothing or is gone.
    void press(const std::string &button);
    // The next step of the answer under way, once the one before is done;
    // none when the answer is over.
    std::optional<Step> nextStep();

    // The focus came to `to`, a control of the sheet, from `from` (empty
    // where it came from another window or from none).
    FocusTold focusMoved(const std::string &from, const std::string &to);
    // The focused control of the sheet was hidden, or the sheet lost it to
    // a window of the program (not a box): what was heard is forgotten then.
    void focusGone() { m_focus.clear(); }
    void sheetLeft();

private:
    // What the buttons of one section say: where the pupil first comes in,
    // the section's context (heading, task, caption of its figure), the
    // question a text box asks, the figure unless it was told already (two
    // sections may share one) and the button's own words; where the pupil
    // comes back in, the heading and the own words; within the section the
    // own words only (question and caption), and coming from the other
    // button of the same question the caption alone.
    struct Words {
        std::vector<std::string> context;
        std::string asking, figure, heading;
        std::vector<std::string> own;
        std::string caption;
        int question = -1;
    };

    void nameControls();
    const Control *control(const std::string &name) const;
    const Figure *figureOf(const Section &section) const;
    std::string spoken(const std::string &shown) const;
    std::optional<Step> focusAfterAnswer();
    bool controlLeftBut(const std::set<std::string> &going) const;
    const Control *firstShown(bool buttonsOnly) const;

    SheetContent m_content;
    const speech::Language &m_language;
    const Control *m_meter = nullptr;
    std::vector<const Control *> m_tabOrder;
    std::map<std::string, std::string> m_names, m_descriptions;

    int m_score = engine::lowestScore;
    std::set<std::string> m_answered, m_hidden;
    bool m_listening = false;
    std::deque<Step> m_steps;
    bool m_settleFocus = false;
    std::string m_focus;

    // What the focus has told: per control, its section, the figure of its
    // section and, for a button, its words.
    struct Placed {
        int section;
        std::string figure;
        int words = -1;
    };
    std::map<std::string, Placed> m_placed;
    std::vector<Words> m_words;
    std::set<int> m_sectionsHeard;
    std::set<std::string> m_figuresHeard;
    int m_section = -1;
};

// Sentences one after another, each closed by a full stop unless it has
// its own mark, so that a voice pauses there; empty parts are left out.
std::string joinSentences(const std::vector<std::string> &parts);

}  // namespace model
