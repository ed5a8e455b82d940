#include "Speech.h"

#include <QJsonArray>

#include <set>

#include "vcl/Accessible.h"

namespace sheet {
namespace {

const std::set<QString> sectionKeys = {"Heading", "Task", "Figure", "Questions"};
const std::set<QString> figureKeys = {"Image", "Caption", "Points", "Vertices"};

void checkKeys(const vcl::FormDescription &form, const vcl::DefinitionEntry &entry, const std::set<QString> &allowed, const QString &owner)
{
    for (const QString &key : entry.properties.keys())
        if (!allowed.count(key))
            form.fail(entry.line, QStringLiteral("unknown property \"%1\"").arg(key), owner);
}

// Grid steps in words, the count agreeing with the noun: "jedną kratkę",
// "dwie kratki", "pięć kratek".
QString steps(int count)
{
    static const char *const words[] = {"", "jedną kratkę", "dwie kratki", "trzy kratki", "cztery kratki", "pięć kratek",
                                        "sześć kratek", "siedem kratek", "osiem kratek", "dziewięć kratek", "dziesięć kratek"};
    count = qAbs(count);
    return count < int(std::size(words)) ? QString::fromUtf8(words[count]) : QStringLiteral("%1 kratek").arg(count);
}

// Where a point lies, counted from each axis.
QString place(const GridPoint &point)
{
    if (point.x == 0 && point.y == 0)
        return QStringLiteral("w początku układu");
    const QString across = point.x == 0 ? QStringLiteral("na osi pionowej")
                                        : steps(point.x) + (point.x > 0 ? QStringLiteral(" w prawo") : QStringLiteral(" w lewo")) + QStringLiteral(" od osi pionowej");
    const QString up = point.y == 0 ? QStringLiteral("na osi poziomej")
                                    : steps(point.y) + (point.y > 0 ? QStringLiteral(" w górę") : QStringLiteral(" w dół")) + QStringLiteral(" od osi poziomej");
    return across + (point.x == 0 || point.y == 0 ? QStringLiteral(", ") : QStringLiteral(" i ")) + up;
}

QString ordinal(size_t index)
{
    static const char *const words[] = {"Pierwszy", "Drugi", "Trzeci", "Czwarty", "Piąty", "Szósty", "Siódmy", "Ósmy"};
    return index < std::size(words) ? QString::fromUtf8(words[index]) : QStringLiteral("Kolejny");
}

vcl::TLabel *captionLabel(const vcl::TForm &sheet, const Figure &figure)
{
    return figure.caption.isEmpty() ? nullptr : sheet.Find<vcl::TLabel>(figure.caption);
}

// The figure a section names: its picture itself, or the label whose
// caption is that of the figure's own caption ("Rysunek 1").
const Figure *figureNamed(const vcl::TForm &sheet, const std::vector<Figure> &figures, const QString &control)
{
    const auto *label = qobject_cast<const vcl::TLabel *>(sheet.Find<QWidget>(control));
    for (const Figure &figure : figures) {
        if (figure.image == control)
            return &figure;
        if (const vcl::TLabel *caption = captionLabel(sheet, figure); label && caption && caption->Caption() == label->Caption())
            return &figure;
    }
    return nullptr;
}

// The text of a control that states a question or a task, as shown.
QString shownText(const QWidget *control)
{
    if (const auto *memo = qobject_cast<const vcl::TMemo *>(control))
        return memo->Lines().join(QLatin1Char('\n'));
    if (const auto *label = qobject_cast<const vcl::TLabel *>(control))
        return label->Caption();
    return {};
}

// The entries of a list the definition may leave out.
const std::vector<vcl::DefinitionEntry> &entriesOf(const vcl::FormDescription &form, const QString &key)
{
    static const std::vector<vcl::DefinitionEntry> none;
    const auto found = form.sections.find(key);
    return found == form.sections.end() ? none : found->second;
}

}  // namespace

std::vector<Section> readSections(const vcl::FormDescription &form, const std::vector<engine::Question> &questions)
{
    std::set<QString> unasked;
    for (const engine::Question &question : questions)
        unasked.insert(QString::fromStdString(question.name));
    std::vector<Section> sections;
    for (const vcl::DefinitionEntry &entry : entriesOf(form, QStringLiteral("Sections"))) {
        const vcl::Properties &row = entry.properties;
        Section section{row.value(u"Heading").toString(), row.value(u"Task").toString(), row.value(u"Figure").toString(), {}};
        checkKeys(form, entry, sectionKeys, QStringLiteral("section %1").arg(section.heading));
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
    for (const vcl::DefinitionEntry &entry : entriesOf(form, QStringLiteral("Figures"))) {
        const vcl::Properties &row = entry.properties;
        Figure figure{row.value(u"Image").toString(), row.value(u"Caption").toString(), {}};
        checkKeys(form, entry, figureKeys, QStringLiteral("figure %1").arg(figure.image));
        for (const QJsonValue &point : row.value(u"Points").toArray())
            figure.points.push_back({point[0].toString(), point[1].toInt(), point[2].toInt()});
        for (const QJsonValue &vertex : row.value(u"Vertices").toArray())
            figure.points.push_back({{}, vertex[0].toInt(), vertex[1].toInt()});
        if (figure.points.empty())
            form.fail(entry.line, QStringLiteral("a figure without Points or Vertices"), figure.image);
        figures.push_back(figure);
    }
    return figures;
}

QString describe(const Figure &figure)
{
    QStringList sentences;
    for (size_t i = 0; i < figure.points.size(); ++i) {
        const GridPoint &point = figure.points[i];
        const QString what = point.name.isEmpty() ? ordinal(i) + QStringLiteral(" wierzchołek") : QStringLiteral("Punkt ") + point.name;
        sentences << what + QStringLiteral(" leży ") + place(point) + QLatin1Char('.');
    }
    return sentences.join(QLatin1Char(' '));
}

void speakQuestions(vcl::TForm &sheet, const std::vector<engine::Question> &questions, const std::vector<Section> &sections,
                    const std::vector<Figure> &figures)
{
    for (const Figure &figure : figures)
        sheet.Find<vcl::TImage>(figure.image)->setAccessibleDescription(describe(figure));
    for (const Section &section : sections) {
        const QString heading = sheet.Find<vcl::TLabel>(section.heading)->Caption();
        QStringList asking{heading};
        if (!section.task.isEmpty()) {
            auto *task = sheet.Find<QWidget>(section.task);
            asking << shownText(task);
            task->setAccessibleName(vcl::Spoken(heading));
        }
        QString description;
        if (!section.figure.isEmpty()) {
            const Figure *figure = figureNamed(sheet, figures, section.figure);
            if (!figure)
                throw vcl::EInvalidOperation(("no figure is named by " + section.figure).toStdString());
            if (const vcl::TLabel *caption = captionLabel(sheet, *figure))
                asking << caption->Caption();
            const auto *image = sheet.Find<vcl::TImage>(figure->image);
            description = vcl::Sentences({image->Hint, image->accessibleDescription()});
        }
        for (const engine::Question &question : questions) {
            if (!section.questions.contains(QString::fromStdString(question.name)))
                continue;
            auto *asked = sheet.Find<QWidget>(QString::fromStdString(question.askedBy));
            // A task in a text box is read once, from the box, not with
            // each of its buttons.
            const bool inTextBox = qobject_cast<vcl::TMemo *>(asked);
            if (inTextBox)
                asked->setAccessibleName(vcl::Spoken(heading));
            for (const std::string &name : {question.right, question.wrong}) {
                auto *button = sheet.Find<vcl::TButton>(QString::fromStdString(name));
                button->Question = asking + QStringList{inTextBox ? QString() : shownText(asked)};
                button->setAccessibleDescription(description);
            }
        }
    }
}

}  // namespace sheet
