// The window side of an exercise sheet: its questions, read from the list
// in its definition, and their answers carried out on its score meter
// `Gauge1`, its buttons and the information box.
#pragma once

#include <vector>

#include "engine/Answer.h"
#include "vcl/Form.h"

namespace sheet {

// A sheet's definition with its list of questions.
struct SheetDefinition {
    vcl::FormDescription form;
    std::vector<engine::Question> questions;
};

// Reads a sheet's definition; throws EInvalidOperation, naming the file and
// the line, on a question the sheet cannot ask.
SheetDefinition readSheet(const QString &path);

// A click handler for each button of each question, named after the button
// (`Button1Click`), each carrying out that button's answer on `sheet`.
vcl::TForm::HandlerTable answerHandlers(vcl::TForm *sheet, const std::vector<engine::Question> &questions);

// Makes each question's label the label of its two buttons, so that a
// screen reader says the question with the answer.
void labelAnswers(vcl::TForm &sheet, const std::vector<engine::Question> &questions);

// Carries out an answer's steps on the sheet, in their order.
void carryOut(vcl::TForm &sheet, const engine::Answer &answer);

}  // namespace sheet
