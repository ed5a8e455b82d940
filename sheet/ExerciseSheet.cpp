#include "ExerciseSheet.h"

#include <QAccessible>
#include <QApplication>

#include "speech/Language.h"
#include "vcl/MessageBox.h"
#include "vcl/kinds/Gauge.h"

namespace sheet {

vcl::TForm::HandlerTable answerHandlers(const SheetDefinition &definition, const std::function<void(const QString &)> &answer)
{
    vcl::TForm::HandlerTable handlers;
    for (const engine::Question &question : definition.content.questions)
        for (const std::string &button : {question.right, question.wrong})
            handlers[QString::fromStdString(button + "Click")] = [answer, name = QString::fromStdString(button)](TObject *) {
                answer(name);
            };
    return handlers;
}

SheetView::SheetView(vcl::TForm &sheet, const SheetDefinition &definition)
    : QObject(&sheet),
      m_sheet(sheet),
      m_model(definition.content, speech::language())
{
    if (!definition.meter.isEmpty()) {
        m_meter = sheet.Find<vcl::TGauge>(definition.meter);
        // The meter keeps the score within the scoring rule's bounds.
        m_meter->SetMinValue(engine::lowestScore);
        m_meter->SetMaxValue(engine::highestScore);
        m_meter->SetProgress(m_model.score());
        connect(m_meter, &vcl::TGauge::progressChanged, this, [this](int progress) { m_model.setScore(progress); });
    }
    for (const auto &[control, name] : m_model.names())
        sheet.Find<QWidget>(QString::fromStdString(control))->setAccessibleName(QString::fromStdString(name));
    for (const auto &[control, description] : m_model.descriptions())
        sheet.Find<QWidget>(QString::fromStdString(control))->setAccessibleDescription(QString::fromStdString(description));
    connect(qApp, &QApplication::focusChanged, this, &SheetView::focusMoved);
}

void SheetView::answer(const QString &button)
{
    m_model.setListening(QAccessible::isActive());
    m_model.press(button.toStdString());
    while (const std::optional<model::Step> step = m_model.nextStep())
        carryOut(*step);
}

void SheetView::carryOut(const model::Step &step)
{
    const auto control = [this](const std::string &name) { return m_sheet.Find<QWidget>(QString::fromStdString(name)); };
    switch (step.kind) {
    case model::Step::Kind::ShowScore:
        if (m_meter) {
            m_meter->SetProgress(step.score);
            // On the screen now, not when the loop next gets round to it:
            // the pupil sees the new score before a message box opens.
            m_meter->repaint();
        }
        break;
    case model::Step::Kind::ShowMessage:
        vcl::showInformation(QString::fromStdString(step.title), QString::fromStdString(step.text), QString::fromStdString(step.spoken));
        break;
    case model::Step::Kind::Hide:
        for (const std::string &name : step.controls)
            control(name)->setVisible(false);
        break;
    case model::Step::Kind::Focus: {
        QWidget *focused = control(step.controls.front());
        if (!step.name.empty())
            focused->setAccessibleName(QString::fromStdString(step.name));
        focused->setFocus(Qt::OtherFocusReason);
        break;
    }
    }
}

// Named before the focus is told: a screen reader hears of the focus once
// the event loop comes round (vcl::installAccessibility).
void SheetView::focusMoved(QWidget *old, QWidget *now)
{
    if (!now)
        return;
    if (now->window() != &m_sheet) {
        // Leaving for another window of the program; a box over the sheet
        // does not count.
        if (qobject_cast<vcl::TForm *>(now->window()))
            m_model.sheetLeft();
        return;
    }
    const QString from = old && old->window() == &m_sheet ? old->objectName() : QString();
    const model::FocusTold told = m_model.focusMoved(from.toStdString(), now->objectName().toStdString());
    if (told.figure && m_meter)
        m_meter->setAccessibleDescription(QString::fromStdString(*told.figure));
    if (told.name)
        now->setAccessibleName(QString::fromStdString(*told.name));
}

}  // namespace sheet
