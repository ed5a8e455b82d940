#include "ExerciseSheet.h"

#include <QAccessible>

#include "vcl/Accessible.h"
#include "vcl/kinds/Gauge.h"
#include "vcl/MessageBox.h"

namespace sheet {
namespace {

// Said where the focus goes once every question is answered.
const QString noQuestionLeft = QStringLiteral("Nie ma już pytań.");

}  // namespace

vcl::TForm::HandlerTable answerHandlers(vcl::TForm *sheet, const SheetDefinition &definition)
{
    vcl::TForm::HandlerTable handlers;
    for (const engine::Question &question : definition.questions) {
        for (const std::string &button : {question.right, question.wrong}) {
            const engine::Answer answer = engine::answerTo(question, button);
            handlers[QString::fromStdString(button + "Click")] = [sheet, meter = definition.meter, answer](TObject *) {
                carryOut(*sheet, meter, answer);
            };
        }
    }
    return handlers;
}

void carryOut(vcl::TForm &sheet, const QString &meterName, const engine::Answer &answer)
{
    auto *meter = sheet.Find<vcl::TGauge>(meterName);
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
            vcl::showInformation(QString::fromStdString(answer.message), vcl::spokenReading(*meter));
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
        first->setAccessibleName(vcl::joinSentences({noQuestionLeft, first->accessibleName()}));
}

}  // namespace sheet
