// The window side of an exercise sheet: its questions, read from the list
// in its definition, and their answers carried out on its score meter
// `Gauge1`, its buttons and the information box.
#pragma once

#include <vector>

#include "Speech.h"
#include "engine/Answer.h"
#include "vcl/Form.h"

namespace sheet {

// A sheet's definition with its list of questions, the sections that ask
// them and the figures that show their points.
struct SheetDefinition {
    vcl::FormDescription form;
    std::vector<engine::Question> questions;
    std::vector<Section> sections;
    std::vector<Figure> figures;
};

// Reads a sheet's definition; throws EInvalidOperation, naming the file and
// the line, on a question the sheet cannot ask.
SheetDefinition readSheet(const QString &path);

// A click handler for each button of each question, named after the button
// (`Button1Click`), each carrying out that button's answer on `sheet`.
vcl::TForm::HandlerTable answerHandlers(vcl::TForm *sheet, const std::vector<engine::Question> &questions);

// Carries out an answer's steps on the sheet, in their order. A screen
// reader hears the score with the message.
void carryOut(vcl::TForm &sheet, const engine::Answer &answer);

}  // namespace sheet
