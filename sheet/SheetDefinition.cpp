#include "SheetDefinition.h"

#include <QJsonArray>

#include <map>

#include "model/Sheet.h"
#include "vcl/ControlKinds.h"

namespace sheet {
namespace {

// The lists a sheet's definition adds to a window's, and the keys of each.
const QString questionsKey = QStringLiteral("Questions");
const QString sectionsKey = QStringLiteral("Sections");
const QString figuresKey = QStringLiteral("Figures");
const vcl::Keys questionKeys = {{"Question", vcl::ValueType::Text}, {"AskedBy", vcl::ValueType::Text},
                                {"Right", vcl::ValueType::Text},    {"Wrong", vcl::ValueType::Text},
                                {"Worth", vcl::ValueType::Text},    {"WrongTiming", vcl::ValueType::Text}};
const vcl::Keys sectionKeys = {{"Heading", vcl::ValueType::Text},
                               {"Task", vcl::ValueType::Text},
                               {"Figure", vcl::ValueType::Text},
                               {"Questions", vcl::ValueType::Texts}};
const vcl::Keys figureKeys = {{"Image", vcl::ValueType::Text},
                              {"Caption", vcl::ValueType::Text},
                              {"Points", vcl::ValueType::Points},
                              {"Vertices", vcl::ValueType::Vertices}};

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
    form.checkProperties(entry.line, row, {&questionKeys}, owner);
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
    form.checkProperties(entry.line, row, {&sectionKeys}, QStringLiteral("section %1").arg(row.value(u"Heading").toString()));
    model::Section section{text(row, u"Heading"), text(row, u"Task"), text(row, u"Figure"), {}, entry.line};
    for (const QString &name : row.texts(u"Questions"))
        section.questions.push_back(name.toStdString());
    return section;
}

model::Figure figureOf(const vcl::FormDescription &form, const vcl::DefinitionEntry &entry)
{
    const vcl::Properties &row = entry.properties;
    form.checkProperties(entry.line, row, {&figureKeys}, QStringLiteral("figure %1").arg(row.value(u"Image").toString()));
    model::Figure figure{text(row, u"Image"), text(row, u"Caption"), {}, entry.line};
    for (const QJsonValue &point : row.value(u"Points").toArray())
        figure.points.push_back({point[0].toString().toStdString(), point[1].toInt(), point[2].toInt()});
    for (const QJsonValue &vertex : row.value(u"Vertices").toArray())
        figure.points.push_back({{}, vertex[0].toInt(), vertex[1].toInt()});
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
