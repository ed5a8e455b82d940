/*
 * Builds its window from Unit4.json alone, with no click handlers.
 */
#include "Unit4.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4() : TForm(QStringLiteral(":/forms/Unit4.json"), {}) {}
