/*
 * Builds the form from a sheet definition whose click handlers use m_view, set only after the base
 * is constructed.
 */
#include "Unit7.h"

#include "sheet/ExerciseSheet.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7() : TForm7(sheet::readSheet(QStringLiteral(":/forms/Unit7.json"))) {}

TForm7::TForm7(const sheet::SheetDefinition &definition)
    : TForm(definition.form, sheet::answerHandlers(definition, [this](const QString &button) { m_view->answer(button); })),
      m_view(new sheet::SheetView(*this, definition))
{
}
