/*
 * Builds its window from Unit3.json alone, with no click handlers.
 */
#include "Unit3.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3() : TForm(QStringLiteral(":/forms/Unit3.json"), {}) {}
