#include "Speech.h"

#include <QApplication>

#include <map>
#include <set>

#include "vcl/Accessible.h"
#include "vcl/kinds/Gauge.h"

namespace sheet {
namespace {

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

}  // namespace

QString describe(const Figure &figure)
{
    return QString::fromStdString(speech::figureInWords(figure.points));
}

namespace {

// What the buttons of one section say, in spoken words: where the pupil
// first comes in, the section's context (heading, task, caption of its
// figure), the question a text box asks, the figure unless it was told
// already (two sections may share one) and the button's own words; where
// the pupil comes back in, the heading and the own words; within the
// section the own words only (question and caption), and coming from the
// other button of the same question the caption alone.
struct ButtonWords {
    QStringList context;
    QString asking, figure, heading;
    QStringList own;
    QString caption;
    int question = -1;
};

// Follows the focus through the sheet: a control of another section than
// the one the pupil was in names its button with the section, the first
// time with its task and figure too; the meter's description tells the
// figure of the section now. What was heard is forgotten when the pupil
// leaves for another window; a message box over the sheet does not count.
class SectionFocus : public QObject {
public:
    SectionFocus(vcl::TForm &sheet, vcl::TGauge *meter) : QObject(&sheet), m_sheet(sheet), m_meter(meter)
    {
        connect(qApp, &QApplication::focusChanged, this, &SectionFocus::focusMoved);
    }

    // A control of section `section`; a button with what it says.
    void add(QWidget *control, int section, const QString &figure, const ButtonWords &spoken = {})
    {
        m_controls[control] = {section, figure, spoken};
        if (auto *button = qobject_cast<vcl::TButton *>(control))
            button->setAccessibleName(vcl::joinSentences(spoken.own));
    }

private:
    struct Control {
        int section;
        QString figure;
        ButtonWords spoken;
    };

    void focusMoved(QWidget *old, QWidget *now)
    {
        if (!now)
            return;
        if (now->window() != &m_sheet) {
            if (qobject_cast<vcl::TForm *>(now->window())) {
                m_section = -1;
                m_heard.clear();
                m_figuresHeard.clear();
            }
            return;
        }
        const auto found = m_controls.find(now);
        if (found == m_controls.end())
            return;
        const Control &control = found->second;
        const ButtonWords &words = control.spoken;
        const bool entering = control.section != m_section;
        const bool first = m_heard.insert(control.section).second;
        // A text box says its text only; the figure goes with the buttons.
        const bool figureNew = qobject_cast<vcl::TButton *>(now) && m_figuresHeard.insert(control.figure).second;
        m_section = control.section;
        if (m_meter)
            m_meter->setAccessibleDescription(control.figure);
        // Named before the focus is told: a screen reader hears of the focus
        // once the event loop comes round (vcl::installAccessibility). The
        // button left keeps its name until the focus comes back to it: a
        // screen reader says a new name of the control it still takes for
        // the focus.
        if (!qobject_cast<vcl::TButton *>(now))
            return;
        const auto left = m_controls.find(old);
        const bool partner = left != m_controls.end() && words.question >= 0 && left->second.spoken.question == words.question;
        QStringList said = partner ? QStringList{words.caption} : words.own;
        if (first)
            said = words.context + QStringList{words.asking, figureNew ? words.figure : QString()} + words.own;
        else if (entering)
            said = QStringList{words.heading, figureNew ? words.figure : QString()} + said;
        else if (figureNew)
            said.prepend(words.figure);
        now->setAccessibleName(vcl::joinSentences(said));
    }

    vcl::TForm &m_sheet;
    vcl::TGauge *m_meter;
    std::map<QWidget *, Control> m_controls;
    std::set<int> m_heard;             // the sections whose context was told
    std::set<QString> m_figuresHeard;  // and the figures
    int m_section = -1;
};

}  // namespace

void speakQuestions(vcl::TForm &sheet, const SheetDefinition &definition)
{
    const std::vector<engine::Question> &questions = definition.questions;
    const std::vector<Section> &sections = definition.sections;
    const std::vector<Figure> &figures = definition.figures;
    for (const Figure &figure : figures)
        sheet.Find<vcl::TImage>(figure.image)->setAccessibleDescription(describe(figure));
    auto *focus = new SectionFocus(sheet, definition.meter.isEmpty() ? nullptr : sheet.Find<vcl::TGauge>(definition.meter));
    for (int index = 0; index < int(sections.size()); ++index) {
        const Section &section = sections[size_t(index)];
        const QString heading = sheet.Find<vcl::TLabel>(section.heading)->Caption();
        QStringList context{heading};
        QWidget *task = section.task.isEmpty() ? nullptr : sheet.Find<QWidget>(section.task);
        if (task) {
            context << shownText(task);
            task->setAccessibleName(vcl::spokenText(heading));
        }
        QString figureSaid;
        if (!section.figure.isEmpty()) {
            const Figure *figure = figureNamed(sheet, figures, section.figure);
            if (!figure)
                throw vcl::EInvalidOperation(("no figure is named by " + section.figure).toStdString());
            if (const vcl::TLabel *caption = captionLabel(sheet, *figure))
                context << caption->Caption();
            const auto *image = sheet.Find<vcl::TImage>(figure->image);
            figureSaid = vcl::joinSentences({image->Hint, image->accessibleDescription()});
        }
        QStringList said;
        for (const QString &shown : context)
            said << vcl::spokenText(shown);
        const auto textBox = [&](QWidget *control) {
            if (qobject_cast<vcl::TMemo *>(control)) {
                control->setAccessibleName(vcl::spokenText(heading));
                focus->add(control, index, figureSaid);
            }
        };
        if (task)
            textBox(task);
        for (const engine::Question &question : questions) {
            if (!section.questions.contains(QString::fromStdString(question.name)))
                continue;
            auto *asked = sheet.Find<QWidget>(QString::fromStdString(question.askedBy));
            // A task in a text box is read from the box, and by its buttons
            // only where the pupil first comes in.
            const bool inTextBox = qobject_cast<vcl::TMemo *>(asked);
            textBox(asked);
            for (const std::string &name : {question.right, question.wrong}) {
                auto *button = sheet.Find<vcl::TButton>(QString::fromStdString(name));
                // The focus comes back to a button after an answer, so the
                // pupil may come into the section past its text box.
                const QStringList own{inTextBox ? QString() : vcl::spokenText(shownText(asked)), vcl::spokenText(button->text())};
                focus->add(button, index, figureSaid,
                           {said, inTextBox ? vcl::spokenText(shownText(asked)) : QString(), figureSaid, vcl::spokenText(heading), own,
                            own.back(), int(&question - questions.data())});
            }
        }
    }
}

}  // namespace sheet
