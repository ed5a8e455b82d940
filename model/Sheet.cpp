#include "Sheet.h"

#include <algorithm>

#include "speech/Language.h"

namespace model {
namespace {

bool closedByItsMark(const std::string &sentence)
{
    const char last = sentence.back();
    return last == '.' || last == '!' || last == '?';
}

std::string trimmed(const std::string &text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::string joinSentences(const std::vector<std::string> &parts)
{
    std::string joined;
    for (const std::string &untrimmed : parts) {
        const std::string part = trimmed(untrimmed);
        if (part.empty())
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += part;
        if (!closedByItsMark(part))
            joined += '.';
    }
    return joined;
}

Sheet::Sheet(SheetContent content, const speech::Language &language) : m_content(std::move(content)), m_language(language)
{
    checkContent(m_content);
    for (const Control &control : m_content.controls) {
        if (control.role == Role::Meter)
            m_meter = &control;
        if (control.tabOrder >= 0)
            m_tabOrder.push_back(&control);
    }
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(), [](const Control *a, const Control *b) { return a->tabOrder < b->tabOrder; });
    nameControls();
}

const Control *Sheet::control(const std::string &name) const
{
    return controlNamed(m_content, name);
}

std::string Sheet::spoken(const std::string &shown) const
{
    return m_language.spoken(shown);
}

const engine::Question *Sheet::questionOf(const std::string &button) const
{
    for (const engine::Question &question : m_content.questions)
        if (question.right == button || question.wrong == button)
            return &question;
    return nullptr;
}

std::string Sheet::scoreRead() const
{
    const std::string value = spoken(std::to_string(m_score) + "%");
    for (const Control &label : m_content.controls)
        if (m_meter && label.role == Role::Label && label.labelFor == m_meter->name)
            return spoken(label.shown) + ", " + value;
    return value;
}

void Sheet::press(const std::string &button)
{
    const engine::Question *question = questionOf(button);
    if (!question || m_answered.count(question->name) || m_hidden.count(button) || !m_steps.empty())
        return;
    const engine::Answer answer = engine::answerTo(*question, button, m_language);
    m_answered.insert(question->name);
    // The score is the sheet's, changed here at once; the steps show it.
    m_score = engine::scoreAfter(m_score, answer.change);
    for (const engine::Step step : answer.steps) {
        switch (step) {
        case engine::Step::ChangeScore:
            m_steps.push_back({Step::Kind::ShowScore, m_score, {}, {}, {}, {}, {}});
            break;
        case engine::Step::ShowMessage: {
            // A listener hears the score with the message; where the answer
            // leaves no control to take the focus, that no question is left.
            std::string heard = spoken(answer.message) + " " + scoreRead();
            if (!controlLeftBut({answer.pressed, answer.partner}))
                heard = joinSentences({heard, m_language.noQuestionLeft()});
            m_steps.push_back({Step::Kind::ShowMessage, m_score, m_language.messageTitle(), answer.message, heard, {}, {}});
            break;
        }
        case engine::Step::HidePair:
            m_steps.push_back({Step::Kind::Hide, m_score, {}, {}, {}, {answer.pressed, answer.partner}, {}});
            break;
        }
    }
    m_settleFocus = true;
}

bool Sheet::controlLeftBut(const std::set<std::string> &going) const
{
    return std::any_of(m_tabOrder.begin(), m_tabOrder.end(),
                       [&](const Control *control) { return !m_hidden.count(control->name) && !going.count(control->name); });
}

const Control *Sheet::firstShown(bool buttonsOnly) const
{
    for (const Control *control : m_tabOrder)
        if (!m_hidden.count(control->name) && (!buttonsOnly || control->role == Role::Button))
            return control;
    return nullptr;
}

std::optional<Step> Sheet::nextStep()
{
    if (!m_steps.empty()) {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        if (step.kind == Step::Kind::Hide) {
            for (const std::string &name : step.controls) {
                m_hidden.insert(name);
                // A control hidden while it holds the focus gives it up.
                if (m_focus == name)
                    m_focus.clear();
            }
        }
        return step;
    }
    if (!m_settleFocus)
        return std::nullopt;
    m_settleFocus = false;
    return focusAfterAnswer();
}

// The pupil listening is never left without a focus: after a box that came
// first, as after a pair gone first, the first answer button left in tab
// order takes it, and a screen reader says where they are; once no question
// is left, the first control left, named with that news first. On screen
// the sheet keeps its own rule while no assistive technology listens (the
// focus given up with a hidden button stays given up).
std::optional<Step> Sheet::focusAfterAnswer()
{
    const Control *focused = control(m_focus);
    if (!m_listening || (focused && focused->role == Role::Button))
        return std::nullopt;
    if (const Control *button = firstShown(true))
        return Step{Step::Kind::Focus, m_score, {}, {}, {}, {button->name}, {}};
    const Control *first = firstShown(false);
    if (!first)
        return std::nullopt;  // the box said so
    std::string &name = m_names[first->name];
    if (name.rfind(m_language.noQuestionLeft(), 0) != 0)
        name = joinSentences({m_language.noQuestionLeft(), name});
    return Step{Step::Kind::Focus, m_score, {}, {}, {}, {first->name}, name};
}

void Sheet::sheetLeft()
{
    m_section = -1;
    m_sectionsHeard.clear();
    m_figuresHeard.clear();
}

FocusTold Sheet::focusMoved(const std::string &from, const std::string &to)
{
    m_focus = to;
    const auto found = m_placed.find(to);
    if (found == m_placed.end())
        return {};
    const Placed &placed = found->second;
    const bool entering = placed.section != m_section;
    const bool first = m_sectionsHeard.insert(placed.section).second;
    // A text box says its text only; the figure goes with the buttons.
    const bool figureNew = placed.words >= 0 && m_figuresHeard.insert(placed.figure).second;
    m_section = placed.section;
    FocusTold told{std::nullopt, placed.figure};
    if (placed.words < 0)
        return told;
    // The button left keeps its name until the focus comes back to it: a
    // screen reader says a new name of the control it still takes for the
    // focus.
    const Words &words = m_words[size_t(placed.words)];
    const auto left = m_placed.find(from);
    const bool partner =
        left != m_placed.end() && left->second.words >= 0 && m_words[size_t(left->second.words)].question == words.question;
    std::vector<std::string> said = partner ? std::vector<std::string>{words.caption} : words.own;
    if (first) {
        said = words.context;
        said.push_back(words.asking);
        said.push_back(figureNew ? words.figure : std::string());
        said.insert(said.end(), words.own.begin(), words.own.end());
    } else if (entering) {
        said.insert(said.begin(), {words.heading, figureNew ? words.figure : std::string()});
    } else if (figureNew) {
        said.insert(said.begin(), words.figure);
    }
    told.name = m_names[to] = joinSentences(said);
    return told;
}

const Figure *Sheet::figureOf(const Section &section) const
{
    for (const Figure &figure : m_content.figures)
        if (figure.image == section.figure)
            return &figure;
    return nullptr;
}

// What each control of a section is named and tells as the focus comes to
// it, and what each figure is described by.
void Sheet::nameControls()
{
    // A text box outside the sections is named by its window's title.
    for (const Control &box : m_content.controls)
        if (box.role == Role::TextBox)
            m_names[box.name] = spoken(m_content.caption);
    for (const Figure &figure : m_content.figures)
        m_descriptions[figure.image] = m_language.figure(figure.points);
    for (int index = 0; index < int(m_content.sections.size()); ++index) {
        const Section &section = m_content.sections[size_t(index)];
        const std::string heading = control(section.heading)->shown;
        std::vector<std::string> context{heading};
        const Control *task = section.task.empty() ? nullptr : control(section.task);
        if (task) {
            context.push_back(task->shown);
            m_names[task->name] = spoken(heading);
        }
        std::string figureSaid;
        if (const Figure *figure = figureOf(section)) {
            if (!figure->caption.empty())
                context.push_back(control(figure->caption)->shown);
            figureSaid = joinSentences({control(figure->image)->hint, m_descriptions[figure->image]});
        }
        std::vector<std::string> said;
        for (const std::string &shown : context)
            said.push_back(spoken(shown));
        const auto textBox = [&](const Control *box) {
            if (box->role == Role::TextBox) {
                m_names[box->name] = spoken(heading);
                m_placed[box->name] = {index, figureSaid, -1};
            }
        };
        if (task)
            textBox(task);
        for (const engine::Question &question : m_content.questions) {
            if (std::find(section.questions.begin(), section.questions.end(), question.name) == section.questions.end())
                continue;
            const Control *asked = control(question.askedBy);
            // A task in a text box is read from the box, and by its buttons
            // only where the pupil first comes in.
            const bool inTextBox = asked->role == Role::TextBox;
            textBox(asked);
            for (const std::string &name : {question.right, question.wrong}) {
                // The focus comes back to a button after an answer, so the
                // pupil may come into the section past its text box.
                const std::vector<std::string> own{inTextBox ? std::string() : spoken(asked->shown), spoken(control(name)->shown)};
                m_words.push_back({said, inTextBox ? spoken(asked->shown) : std::string(), figureSaid, spoken(heading), own, own.back(),
                                   int(&question - m_content.questions.data())});
                m_placed[name] = {index, figureSaid, int(m_words.size()) - 1};
                m_names[name] = joinSentences(own);
            }
        }
    }
}

}  // namespace model
