#include "ExerciseSheet.h"

#include <QAccessible>

#include <set>

#include "vcl/Accessible.h"
#include "vcl/Gauge.h"
#include "vcl/MessageBox.h"

namespace sheet {
namespace {

const QString questionsKey = QStringLiteral("Questions");
const QString sectionsKey = QStringLiteral("Sections");
const QString figuresKey = QStringLiteral("Figures");
// Said where the focus goes once every question is answered.
const QString noQuestionLeft = QStringLiteral("Nie ma już pytań.");
const std::set<QString> questionKeys = {"Question", "AskedBy", "Right", "Wrong", "Worth", "WrongTiming"};

// The names of the window's controls, those inside panels included.
void collectNames(const std::vector<vcl::ControlDescription> &controls, std::set<QString> &names)
{
    for (const vcl::ControlDescription &control : controls) {
        names.insert(control.name());
        if (control.controls)
            collectNames(*control.controls, names);
    }
}

engine::Question questionOf(const vcl::FormDescription &form, const std::set<QString> &controls, const vcl::DefinitionEntry &entry)
{
    const vcl::Properties &row = entry.properties;
    const QString name = row.value(u"Question").toString();
    const auto fail = [&](const QString &problem) { form.fail(entry.line, problem, QStringLiteral("question %1").arg(name)); };
    for (const QString &key : row.keys())
        if (!questionKeys.count(key))
            fail(QStringLiteral("unknown property \"%1\"").arg(key));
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

}  // namespace

SheetDefinition readSheet(const QString &path)
{
    SheetDefinition sheet{vcl::readDefinition(path, {questionsKey, sectionsKey, figuresKey}), {}, {}, {}};
    std::set<QString> controls;
    collectNames(sheet.form.controls, controls);
    for (const vcl::DefinitionEntry &entry : sheet.form.sections[questionsKey])
        sheet.questions.push_back(questionOf(sheet.form, controls, entry));
    sheet.sections = readSections(sheet.form, sheet.questions);
    sheet.figures = readFigures(sheet.form);
    return sheet;
}

vcl::TForm::HandlerTable answerHandlers(vcl::TForm *sheet, const std::vector<engine::Question> &questions)
{
    vcl::TForm::HandlerTable handlers;
    for (const engine::Question &question : questions) {
        for (const std::string &button : {question.right, question.wrong}) {
            const engine::Answer answer = engine::answerTo(question, button);
            handlers[QString::fromStdString(button + "Click")] = [sheet, answer](TObject *) { carryOut(*sheet, answer); };
        }
    }
    return handlers;
}

void carryOut(vcl::TForm &sheet, const engine::Answer &answer)
{
    auto *meter = sheet.Find<vcl::TGauge>(QStringLiteral("Gauge1"));
    auto *pressed = sheet.Find<vcl::TButton>(QString::fromStdString(answer.pressed));
    auto *partner = sheet.Find<vcl::TButton>(QString::fromStdString(answer.partner));
    for (const engine::Step step : answer.steps) {
        switch (step) {
        case engine::Step::ChangeScore:
            meter->SetProgress(meter->Progress() + answer.change);
            // On the screen now, not when the loop next gets round to it:
            // the pupil sees the new score before a message box opens.
            meter->repaint();
            break;
        case engine::Step::ShowMessage:
            vcl::ShowInformation(QString::fromStdString(answer.message), vcl::SpokenReading(*meter));
            break;
        case engine::Step::HidePair:
            pressed->setVisible(false);
            partner->setVisible(false);
            break;
        }
    }
    // The pupil listening is never left without a focus: after a box that
    // came first, as after a pair gone first, the first answer button left
    // in tab order takes it (the first control, once none is left), and a
    // screen reader says where they are. On screen the sheet behaves as it
    // always does while no assistive technology listens.
    if (!QAccessible::isActive() || qobject_cast<vcl::TButton *>(sheet.focusWidget()))
        return;
    for (QWidget *control : sheet.TabOrder()) {
        if (qobject_cast<vcl::TButton *>(control) && !control->isHidden()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // No question is left: the first control left takes the focus, named
    // with the news first, so that the pupil hears it as the focus comes
    // there (the control is told once the event loop comes round).
    sheet.FocusFirstControl();
    if (QWidget *first = sheet.focusWidget(); first && !first->accessibleName().startsWith(noQuestionLeft))
        first->setAccessibleName(vcl::Sentences({noQuestionLeft, first->accessibleName()}));
}

}  // namespace sheet
