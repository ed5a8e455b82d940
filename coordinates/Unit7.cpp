/*
 * Builds the sheet wholly from Unit7.json, with no click handlers of its own.
 */
#include "Unit7.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7() : TForm(QStringLiteral(":/forms/Unit7.json"), {}) {}
