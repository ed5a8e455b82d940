// An exercise sheet's definition read once, every key of its lists checked:
// the window, its questions, the sections that ask them, the figures that
// show their points and the meter that keeps the score. Answering and
// speaking take what it read.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "engine/Answer.h"
#include "speech/FigureWords.h"
#include "vcl/Definition.h"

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

struct SheetDefinition {
    vcl::FormDescription form;
    std::vector<engine::Question> questions;
    std::vector<Section> sections;
    std::vector<Figure> figures;
    QString meter;  // the one score meter's name; empty on a sheet without one
};

// Reads a sheet's definition; throws EInvalidOperation, naming the file and
// the line, on a question the sheet cannot ask, a section or figure that
// does not fit it, a second meter or any key the sheet does not know.
SheetDefinition readSheet(const QString &path);

}  // namespace sheet
