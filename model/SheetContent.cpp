#include "SheetContent.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace model {

const Control *controlNamed(const SheetContent &content, const std::string &name)
{
    for (const Control &control : content.controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

// Every name the content gives resolves to a control of the kind it needs,
// and every question is answered by buttons of its own and asked in one
// section, where the sheet has sections.
void checkContent(const SheetContent &content)
{
    // The words stay in the program's read-only data as written, rather
    // than built into its code a few letters at a time.
    const auto fail = [&](int line, std::string_view problem, std::string_view owner = {}) {
        std::string where(problem);
        if (!owner.empty())
            where.append(" (").append(owner).append(")");
        throw ContentError(content.fileName + ":" + std::to_string(line) + ": " + where);
    };
    const auto need = [&](const std::string &name, std::initializer_list<Role> roles, int line, const std::string &key,
                          const std::string &owner) {
        const Control *found = controlNamed(content, name);
        if (!found)
            fail(line, key + " names no control of the window", owner);
        if (std::find(roles.begin(), roles.end(), found->role) == roles.end())
            fail(line, key + " names " + name + ", which is not a control of the kind it needs", owner);
    };
    std::set<std::string> names, buttons, unasked;
    for (const engine::Question &question : content.questions) {
        const std::string owner = "question " + question.name;
        if (question.name.empty())
            fail(question.line, "a question without a name");
        if (!names.insert(question.name).second)
            fail(question.line, "a second question named " + question.name, owner);
        need(question.askedBy, {Role::Label, Role::TextBox}, question.line, "AskedBy", owner);
        need(question.right, {Role::Button}, question.line, "Right", owner);
        need(question.wrong, {Role::Button}, question.line, "Wrong", owner);
        for (const std::string &button : {question.right, question.wrong})
            if (!buttons.insert(button).second)
                fail(question.line, button + " answers a second question", owner);
        unasked.insert(question.name);
    }
    std::set<std::string> images;
    for (const Figure &figure : content.figures) {
        const std::string owner = "figure " + figure.image;
        need(figure.image, {Role::Picture}, figure.line, "Image", owner);
        if (!figure.caption.empty())
            need(figure.caption, {Role::Label}, figure.line, "Caption", owner);
        if (figure.points.empty())
            fail(figure.line, "a figure without Points or Vertices", owner);
        images.insert(figure.image);
    }
    for (const Section &section : content.sections) {
        const std::string owner = "section " + section.heading;
        need(section.heading, {Role::Label}, section.line, "Heading", owner);
        if (!section.task.empty())
            need(section.task, {Role::Label, Role::TextBox}, section.line, "Task", owner);
        if (!section.figure.empty() && !images.count(section.figure))
            fail(section.line, "Figure names no picture of the sheet's Figures", owner);
        for (const std::string &question : section.questions)
            if (!unasked.erase(question))
                fail(section.line, "question " + question + " is in no list or in two sections", owner);
    }
    if (!content.sections.empty() && !unasked.empty())
        fail(content.line, "question " + *unasked.begin() + " is in no section");
    int meters = 0;
    for (const Control &control : content.controls)
        if (control.role == Role::Meter && ++meters > 1)
            fail(control.line, "a second score meter", control.name);
}

}  // namespace model
