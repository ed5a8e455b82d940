#include "SheetDefinition.h"

#include <QJsonArray>

#include <set>

#include "model/Sheet.h"
#include "vcl/ControlKinds.h"

namespace sheet {
namespace {

// The lists a sheet's definition adds to a window's, and the keys of each.
const QString questionsKey = QStringLiteral("Questions");
const QString sectionsKey = QStringLiteral("Sections");
const QString figuresKey = QStringLiteral("Figures");
const std::set<QString> questionKeys = {"Question", "AskedBy", "Right", "Wrong", "Worth", "WrongTiming"};
const std::set<QString> sectionKeys = {"Heading", "Task", "Figure", "Questions"};
const std::set<QString> figureKeys = {"Image", "Caption", "Points", "Vertices"};

std::string text(const vcl::Properties &row, QStringView key)
{
    return row.value(key).toString().toStdString();
}

// What a control of each kind is to a pupil.
model::Role roleOf(const QString &kind)
{
    static const std::map<QString, model::Role> roles = {{"TButton", model::Role::Button},
                                                         {"TMemo", model::Role::TextBox},
                                                         {"TLabel", model::Role::Label},
                                                         {"TImage", model::Role::Picture},
                                                         {"TGauge", model::Role::Meter}};
    const auto found = roles.find(kind);
    return found == roles.end() ? model::Role::Other : found->second;
}

// The controls of the window, those inside panels included, with the texts
// they show as their definition gives them.
void collectControls(const std::vector<vcl::ControlDescription> &controls, std::vector<model::Control> &all)
{
    for (const vcl::ControlDescription &entry : controls) {
        const vcl::Properties &properties = entry.properties;
        model::Control control{entry.name().toStdString(),
                               roleOf(entry.kind()),
                               text(properties, u"Caption"),
                               text(properties, u"Hint"),
                               text(properties, u"FocusControl"),
                               properties.value(u"TabOrder").toInt(-1),
                               entry.line};
        if (properties.contains(u"Lines")) {
            QStringList lines;
            for (const QJsonValue &line : properties.value(u"Lines").toArray())
                lines << line.toString();
            control.shown = lines.join(QLatin1Char('\n')).toStdString();
        }
        all.push_back(control);
        if (entry.controls)
            collectControls(*entry.controls, all);
    }
}

// The entries of a list the definition may leave out.
const std::vector<vcl::DefinitionEntry> &entriesOf(const vcl::FormDescription &form, const QString &key)
{
    static const std::vector<vcl::DefinitionEntry> none;
    const auto found = form.sections.find(key);
    return found == form.sections.end() ? none : found->second;
}

engine::Question questionOf(const vcl::FormDescription &form, const vcl::DefinitionEntry &entry)
{
    const vcl::Properties &row = entry.properties;
    const QString owner = QStringLiteral("question %1").arg(row.value(u"Question").toString());
    form.checkKeys(entry.line, row.keys(), {&questionKeys}, owner);
    engine::Question question{text(row, u"Question"), text(row, u"AskedBy"), text(row, u"Right"), text(row, u"Wrong")};
    question.line = entry.line;
    if (!engine::worthNamed(text(row, u"Worth"), question.worth))
        form.fail(entry.line, QStringLiteral("unknown Worth"), owner);
    if (!engine::timingNamed(text(row, u"WrongTiming"), question.wrongTiming))
        form.fail(entry.line, QStringLiteral("unknown WrongTiming"), owner);
    return question;
}

model::Section sectionOf(const vcl::FormDescription &form, const vcl::DefinitionEntry &entry)
{
    const vcl::Properties &row = entry.properties;
    model::Section section{text(row, u"Heading"), text(row, u"Task"), text(row, u"Figure"), {}, entry.line};
    form.checkKeys(entry.line, row.keys(), {&sectionKeys}, QStringLiteral("section %1").arg(row.value(u"Heading").toString()));
    for (const QJsonValue &name : row.value(u"Questions").toArray())
        section.questions.push_back(name.toString().toStdString());
    return section;
}

// A point's place on the grid: a whole number of steps.
int gridStep(const vcl::FormDescription &form, const vcl::DefinitionEntry &entry, const QJsonValue &value, const QString &owner)
{
    if (!value.isDouble() || value.toDouble() != double(value.toInt()))
        form.fail(entry.line, QStringLiteral("a point's coordinates are whole numbers"), owner);
    return value.toInt();
}

model::Figure figureOf(const vcl::FormDescription &form, const vcl::DefinitionEntry &entry)
{
    const vcl::Properties &row = entry.properties;
    const QString owner = QStringLiteral("figure %1").arg(row.value(u"Image").toString());
    model::Figure figure{text(row, u"Image"), text(row, u"Caption"), {}, entry.line};
    form.checkKeys(entry.line, row.keys(), {&figureKeys}, owner);
    for (const QJsonValue &point : row.value(u"Points").toArray()) {
        if (point.toArray().size() != 3 || !point[0].isString())
            form.fail(entry.line, QStringLiteral("a point is its name and two coordinates"), owner);
        figure.points.push_back(
            {point[0].toString().toStdString(), gridStep(form, entry, point[1], owner), gridStep(form, entry, point[2], owner)});
    }
    for (const QJsonValue &vertex : row.value(u"Vertices").toArray()) {
        if (vertex.toArray().size() != 2)
            form.fail(entry.line, QStringLiteral("a vertex is two coordinates"), owner);
        figure.points.push_back({{}, gridStep(form, entry, vertex[0], owner), gridStep(form, entry, vertex[1], owner)});
    }
    return figure;
}

}  // namespace

SheetDefinition readSheet(const QString &path)
{
    SheetDefinition sheet{vcl::readDefinition(path, {questionsKey, sectionsKey, figuresKey}), {}, {}};
    const vcl::FormDescription &form = sheet.form;
    model::SheetContent &content = sheet.content;
    content.fileName = form.fileName.toStdString();
    content.line = form.line;
    content.caption = form.window.value(u"Caption").toString().toStdString();
    collectControls(form.controls, content.controls);
    for (const vcl::DefinitionEntry &entry : entriesOf(form, questionsKey))
        content.questions.push_back(questionOf(form, entry));
    for (const vcl::DefinitionEntry &entry : entriesOf(form, sectionsKey))
        content.sections.push_back(sectionOf(form, entry));
    for (const vcl::DefinitionEntry &entry : entriesOf(form, figuresKey))
        content.figures.push_back(figureOf(form, entry));
    try {
        model::checkContent(content);
    } catch (const model::ContentError &error) {
        throw vcl::EInvalidOperation(error.what());
    }
    for (const model::Control &control : content.controls)
        if (control.role == model::Role::Meter)
            sheet.meter = QString::fromStdString(control.name);
    return sheet;
}

}  // namespace sheet
