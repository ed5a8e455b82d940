/*
 * Builds its window from Unit5.json alone, with no click handlers.
 */
#include "Unit5.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5() : TForm(QStringLiteral(":/forms/Unit5.json"), {}) {}
