#include "SheetDefinition.h"

#include <QJsonArray>

#include <set>

namespace sheet {
namespace {

// The lists a sheet's definition adds to a window's, and the keys of each.
const QString questionsKey = QStringLiteral("Questions");
const QString sectionsKey = QStringLiteral("Sections");
const QString figuresKey = QStringLiteral("Figures");
const std::set<QString> questionKeys = {"Question", "AskedBy", "Right", "Wrong", "Worth", "WrongTiming"};
const std::set<QString> sectionKeys = {"Heading", "Task", "Figure", "Questions"};
const std::set<QString> figureKeys = {"Image", "Caption", "Points", "Vertices"};

// The controls of the window, those inside panels included.
void collectControls(const std::vector<vcl::ControlDescription> &controls, std::vector<const vcl::ControlDescription *> &all)
{
    for (const vcl::ControlDescription &control : controls) {
        all.push_back(&control);
        if (control.controls)
            collectControls(*control.controls, all);
    }
}

// The entries of a list the definition may leave out.
const std::vector<vcl::DefinitionEntry> &entriesOf(const vcl::FormDescription &form, const QString &key)
{
    static const std::vector<vcl::DefinitionEntry> none;
    const auto found = form.sections.find(key);
    return found == form.sections.end() ? none : found->second;
}

engine::Question questionOf(const vcl::FormDescription &form, const std::set<QString> &controls, const vcl::DefinitionEntry &entry)
{
    const vcl::Properties &row = entry.properties;
    const QString name = row.value(u"Question").toString();
    const QString owner = QStringLiteral("question %1").arg(name);
    const auto fail = [&](const QString &problem) { form.fail(entry.line, problem, owner); };
    form.checkKeys(entry.line, row.keys(), {&questionKeys}, owner);
    engine::Question question;
    question.name = name.toStdString();
    for (const auto &[key, field] : {std::pair{u"AskedBy", &question.askedBy}, {u"Right", &question.right}, {u"Wrong", &question.wrong}}) {
        const QString control = row.value(key).toString();
        if (!controls.count(control))
            fail(QStringLiteral("%1 names no control of the window").arg(key));
        *field = control.toStdString();
    }
    if (name.isEmpty())
        fail(QStringLiteral("a question without a name"));
    if (!engine::worthNamed(row.value(u"Worth").toString().toStdString(), question.worth))
        fail(QStringLiteral("unknown Worth"));
    if (!engine::timingNamed(row.value(u"WrongTiming").toString().toStdString(), question.wrongTiming))
        fail(QStringLiteral("unknown WrongTiming"));
    return question;
}

std::vector<Section> readSections(const vcl::FormDescription &form, const std::vector<engine::Question> &questions)
{
    std::set<QString> unasked;
    for (const engine::Question &question : questions)
        unasked.insert(QString::fromStdString(question.name));
    std::vector<Section> sections;
    for (const vcl::DefinitionEntry &entry : entriesOf(form, sectionsKey)) {
        const vcl::Properties &row = entry.properties;
        Section section{row.value(u"Heading").toString(), row.value(u"Task").toString(), row.value(u"Figure").toString(), {}};
        form.checkKeys(entry.line, row.keys(), {&sectionKeys}, QStringLiteral("section %1").arg(section.heading));
        for (const QJsonValue &name : row.value(u"Questions").toArray()) {
            if (!unasked.erase(name.toString()))
                form.fail(entry.line, QStringLiteral("question %1 is in no list or in two sections").arg(name.toString()));
            section.questions << name.toString();
        }
        sections.push_back(section);
    }
    if (!sections.empty() && !unasked.empty())
        form.fail(form.line, QStringLiteral("question %1 is in no section").arg(*unasked.begin()));
    return sections;
}

std::vector<Figure> readFigures(const vcl::FormDescription &form)
{
    std::vector<Figure> figures;
    for (const vcl::DefinitionEntry &entry : entriesOf(form, figuresKey)) {
        const vcl::Properties &row = entry.properties;
        Figure figure{row.value(u"Image").toString(), row.value(u"Caption").toString(), {}};
        form.checkKeys(entry.line, row.keys(), {&figureKeys}, QStringLiteral("figure %1").arg(figure.image));
        for (const QJsonValue &point : row.value(u"Points").toArray())
            figure.points.push_back({point[0].toString().toStdString(), point[1].toInt(), point[2].toInt()});
        for (const QJsonValue &vertex : row.value(u"Vertices").toArray())
            figure.points.push_back({{}, vertex[0].toInt(), vertex[1].toInt()});
        if (figure.points.empty())
            form.fail(entry.line, QStringLiteral("a figure without Points or Vertices"), figure.image);
        figures.push_back(figure);
    }
    return figures;
}

// The name of the sheet's score meter, the one control of its kind.
QString meterOf(const vcl::FormDescription &form, const std::vector<const vcl::ControlDescription *> &controls)
{
    QString meter;
    for (const vcl::ControlDescription *control : controls) {
        if (control->kind() != QLatin1String("TGauge"))
            continue;
        if (!meter.isEmpty())
            form.fail(control->line, QStringLiteral("a second score meter"), control->name());
        meter = control->name();
    }
    return meter;
}

}  // namespace

SheetDefinition readSheet(const QString &path)
{
    SheetDefinition sheet{vcl::readDefinition(path, {questionsKey, sectionsKey, figuresKey}), {}, {}, {}, {}};
    std::vector<const vcl::ControlDescription *> controls;
    collectControls(sheet.form.controls, controls);
    std::set<QString> names;
    for (const vcl::ControlDescription *control : controls)
        names.insert(control->name());
    for (const vcl::DefinitionEntry &entry : entriesOf(sheet.form, questionsKey))
        sheet.questions.push_back(questionOf(sheet.form, names, entry));
    sheet.sections = readSections(sheet.form, sheet.questions);
    sheet.figures = readFigures(sheet.form);
    sheet.meter = meterOf(sheet.form, controls);
    return sheet;
}

}  // namespace sheet
