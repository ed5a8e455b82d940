/*
 * Builds the window wholly from Unit2.json; the empty handler table ties no click to code.
 */
#include "Unit2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2() : TForm(QStringLiteral(":/forms/Unit2.json"), {}) {}
