// What a screen reader says of an exercise sheet's questions. An answer
// button reached from another section (or as the sheet opens) is named by
// all a pupil needs to choose it without looking: its section's heading and
// task, the figure the section names, described point by point in whole
// grid steps from the axes, its question and its own caption; within its
// section a button says its question and caption only. The figure of the
// section the pupil is in is heard again with the score.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "engine/Answer.h"
#include "speech/FigureWords.h"
#include "vcl/Form.h"

namespace sheet {

// A section of the sheet: its heading label, the text box or label that
// states its task (if any), the picture or the label naming the figure it
// uses (if any), and the questions it asks.
struct Section {
    QString heading, task, figure;
    QStringList questions;
};

// A figure: its picture control, the label captioning it (if any), and the
// named points or the outline's vertices it shows.
struct Figure {
    QString image, caption;
    std::vector<speech::GridPoint> points;
};

std::vector<Section> readSections(const vcl::FormDescription &form, const std::vector<engine::Question> &questions);
std::vector<Figure> readFigures(const vcl::FormDescription &form);

// The figure in words: where each point lies from the axes, as a pupil
// would count the grid steps.
QString describe(const Figure &figure);

// Names and describes the answer buttons, the text boxes and the figures
// of `sheet` for a screen reader, and names each button anew as the focus
// comes to it.
void speakQuestions(vcl::TForm &sheet, const std::vector<engine::Question> &questions, const std::vector<Section> &sections,
                    const std::vector<Figure> &figures);

}  // namespace sheet
