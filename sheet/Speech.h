// What a screen reader says of an exercise sheet's questions. An answer
// button reached from another section (or as the sheet opens) is named by
// all a pupil needs to choose it without looking: its section's heading and
// task, the figure the section names, described point by point in whole
// grid steps from the axes, its question and its own caption; within its
// section a button says its question and caption only. The figure of the
// section the pupil is in is heard again with the score.
#pragma once

#include <QString>

#include "SheetDefinition.h"
#include "vcl/Form.h"

namespace sheet {

// The figure in words: where each point lies from the axes, as a pupil
// would count the grid steps.
QString describe(const Figure &figure);

// Names and describes the answer buttons, the text boxes and the figures
// of `sheet` for a screen reader, and names each button anew as the focus
// comes to it.
void speakQuestions(vcl::TForm &sheet, const SheetDefinition &definition);

}  // namespace sheet
