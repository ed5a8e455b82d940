// Answer buttons on an exercise sheet: the answer operation run on the
// sheet's score meter, its buttons and the information box.
#pragma once

#include <vector>

#include "engine/Answer.h"
#include "vcl/Form.h"

namespace engine {

// One answer button of a sheet: its click handler, its kind and the two
// buttons of its question.
struct AnswerRow {
    const char *handler;
    AnswerKind kind;
    const char *pressed;
    const char *partner;
};

// Click handlers for the rows, each running the answer operation on the
// sheet's Gauge1 and the row's pair.
vcl::TForm::HandlerTable answerHandlers(vcl::TForm *sheet, const std::vector<AnswerRow> &rows);

}  // namespace engine
