// The window side of an exercise sheet's answers: each question's answers,
// as its definition was read, carried out on its score meter, its buttons
// and the information box.
#pragma once

#include "SheetDefinition.h"
#include "engine/Answer.h"
#include "vcl/Form.h"

namespace sheet {

// A click handler for each button of each question, named after the button
// (`Button1Click`), each carrying out that button's answer on `sheet`.
vcl::TForm::HandlerTable answerHandlers(vcl::TForm *sheet, const SheetDefinition &definition);

// Carries out an answer's steps on the sheet, whose score the meter named
// `meterName` keeps, in their order. A screen reader hears the score with
// the message.
void carryOut(vcl::TForm &sheet, const QString &meterName, const engine::Answer &answer);

}  // namespace sheet
