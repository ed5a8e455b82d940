/*
 * Turns a definition that has been read into the plain content of a sheet, and checks that its
 * names fit together. The two passes run in order: readSheetContent copies names as written
 * without looking them up, then checkContent resolves them against the collected controls and
 * between the lists. Until the second pass has returned, a name in the content may lead nowhere.
 * Both stop at the first fault by throwing ContentError with the file and line, and neither
 * changes the definition it was given.
 */
#include "SheetContent.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace model {
namespace {

// What a control of each kind is to a pupil.
Role roleOf(const std::string &kind)
{
    static const std::map<std::string, Role> roles = {
        {"TButton", Role::Button}, {"TMemo", Role::TextBox}, {"TLabel", Role::Label}, {"TImage", Role::Picture}, {"TGauge", Role::Meter}};
    const auto found = roles.find(kind);
    // A kind missing from the table still gives a control, but with a role that no check below
    // accepts, so a question or section cannot name it.
    return found == roles.end() ? Role::Other : found->second;
}

// A whole number of a definition (checked to be one by the window's
// reader); `otherwise` where there is none.
int whole(const Value *value, int otherwise)
{
    // A missing value and one of another type both end in `otherwise`; callers pass -1 for a tab
    // order and 0 for a coordinate.
    return value && value->type == Value::Type::Number ? int(value->number) : otherwise;
}

// Points into `entry`, so the result lasts no longer than the entry does; null where the key is
// absent.
const Value *valueOf(const Entry &entry, std::string_view key)
{
    const Member *member = entry.find(key);
    return member ? &member->value : nullptr;
}

// The texts of a list, one per line where they are a text box's lines.
std::vector<std::string> texts(const Entry &entry, std::string_view key)
{
    std::vector<std::string> texts;
    if (const Value *list = valueOf(entry, key))
        for (const Value &item : list->items)
            texts.push_back(item.text);
    return texts;
}

void collectControls(const std::vector<ControlEntry> &entries, std::vector<Control> &all)
{
    // Depth first, a parent before the controls inside it: a panel holding two buttons gives
    // panel, button, button. The order of the finished list follows from this.
    for (const ControlEntry &entry : entries) {
        Control control{entry.text("Name"), roleOf(entry.text("Kind")), entry.text("Caption"),
                        entry.text("Hint"), entry.text("FocusControl"), whole(valueOf(entry, "TabOrder"), -1),
                        entry.line};
        // Lines take the place of the caption even when the list is empty, which leaves the text
        // empty. The break goes before each line but the first, so "a" and "b" become "a\nb" with
        // none at the end.
        if (entry.find("Lines")) {
            const std::vector<std::string> lines = texts(entry, "Lines");
            control.shown.clear();
            for (size_t line = 0; line < lines.size(); ++line)
                control.shown += (line ? "\n" : "") + lines[line];
        }
        all.push_back(control);
        if (entry.controls)
            collectControls(*entry.controls, all);
    }
}

const std::vector<Entry> &listOf(const Definition &written, const std::string &key)
{
    // Static, because the function returns a reference that must outlive the call. A list left out
    // of the definition thus reads as an empty one.
    static const std::vector<Entry> none;
    const auto found = written.lists.find(key);
    return found == written.lists.end() ? none : found->second;
}

}  // namespace

SheetContent readSheetContent(const Definition &written)
{
    SheetContent content;
    content.fileName = written.fileName;
    content.line = written.window.line;
    content.caption = written.window.text("Caption");
    collectControls(written.controls, content.controls);
    for (const Entry &row : listOf(written, "Questions")) {
        engine::Question question{row.text("Question"), row.text("AskedBy"), row.text("Right"), row.text("Wrong")};
        question.line = row.line;
        const std::string owner = " (question " + question.name + ")";
        const std::string where = content.fileName + ":" + std::to_string(row.line) + ": ";
        // The result tells whether the word is known, so an unknown one stops the reading here;
        // checkContent has no later check of it.
        if (!engine::worthNamed(row.text("Worth"), question.worth))
            throw ContentError(where + "unknown Worth" + owner);
        if (!engine::timingNamed(row.text("WrongTiming"), question.wrongTiming))
            throw ContentError(where + "unknown WrongTiming" + owner);
        content.questions.push_back(question);
    }
    for (const Entry &row : listOf(written, "Sections"))
        content.sections.push_back({row.text("Heading"), row.text("Task"), row.text("Figure"), texts(row, "Questions"), row.line});
    for (const Entry &row : listOf(written, "Figures")) {
        Figure figure{row.text("Image"), row.text("Caption"), {}, row.line};
        // A point is unpacked by position: its name, then two numbers. Vertices, below, carry the
        // numbers only and get an empty name. Both go into the same list, named points first, each
        // in written order.
        if (const Value *points = valueOf(row, "Points"))
            for (const Value &point : points->items)
                figure.points.push_back({point.items.at(0).text, whole(&point.items.at(1), 0), whole(&point.items.at(2), 0)});
        if (const Value *vertices = valueOf(row, "Vertices"))
            for (const Value &vertex : vertices->items)
                figure.points.push_back({{}, whole(&vertex.items.at(0), 0), whole(&vertex.items.at(1), 0)});
        content.figures.push_back(figure);
    }
    return content;
}

const Control *controlNamed(const SheetContent &content, const std::string &name)
{
    // The first match wins where two controls share a name. The pointer leads into
    // content.controls and must not be kept once that list changes or goes.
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
        // Gives, for example, "file:12: AskedBy names no control of the window (question Q1)";
        // without an owner the brackets are left out. It always throws, so the code after a call
        // may take the checked condition as met.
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
        // Reads the role through `found`, which the check above has shown not to be null.
        if (std::find(roles.begin(), roles.end(), found->role) == roles.end())
            fail(line, key + " names " + name + ", which is not a control of the kind it needs", owner);
    };
    // The first two sets catch repeats. The third holds the questions no section has claimed yet:
    // filled here, emptied by the sections below.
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
        // Right and wrong buttons go into one set, so a question naming the same button twice
        // fails just as two questions sharing one do.
        for (const std::string &button : {question.right, question.wrong})
            if (!buttons.insert(button).second)
                fail(question.line, button + " answers a second question", owner);
        unasked.insert(question.name);
    }
    // Filled before the sections are checked, since a section's figure is looked up here by its
    // picture's name, not by its caption label.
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
        // erase returns how many names it removed. The first section listing Q1 gets 1; a second
        // one, or a name no question has, gets 0 and fails.
        for (const std::string &question : section.questions)
            if (!unasked.erase(question))
                fail(section.line, "question " + question + " is in no list or in two sections", owner);
    }
    // A sheet without sections may leave its questions unclaimed. The one reported is first by
    // name, as the set is sorted, not first in the list.
    if (!content.sections.empty() && !unasked.empty())
        fail(content.line, "question " + *unasked.begin() + " is in no section");
    int meters = 0;
    // The count rises only for meters, so the second one found is the one reported.
    for (const Control &control : content.controls)
        if (control.role == Role::Meter && ++meters > 1)
            fail(control.line, "a second score meter", control.name);
}

}  // namespace model
