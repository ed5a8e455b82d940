/*
 * Builds its window from Unit6.json alone, with no click handlers.
 */
#include "Unit6.h"

TForm6 *Form6 = nullptr;

TForm6::TForm6() : TForm(QStringLiteral(":/forms/Unit6.json"), {}) {}
