#include "Unit10.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox() : TForm(QStringLiteral(":/forms/Unit10.json"), {}) {}
