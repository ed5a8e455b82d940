// An exercise sheet's definition read once, every key of its lists checked:
// the window, and what the sheet decides by as plain values (its controls'
// texts, its questions, the sections that ask them, the figures that show
// their points), every name in them resolved.
#pragma once

#include <QString>

#include "model/SheetContent.h"
#include "vcl/Definition.h"

namespace sheet {

struct SheetDefinition {
    vcl::FormDescription form;
    model::SheetContent content;
    QString meter;  // the one score meter's name; empty on a sheet without one
};

// Reads a sheet's definition; throws EInvalidOperation, naming the file and
// the line, on a question the sheet cannot ask, a section or figure that
// does not fit it, a name that resolves to nothing, a second meter or any
// key the sheet does not know.
SheetDefinition readSheet(const QString &path);

}  // namespace sheet
