// Every picture of the programs, drawn deterministically from the
// descriptions of the windows that show them. Each function writes its
// pictures into the given folder.
#pragma once

#include <QString>

namespace pictures {

// Leaf background, maker's emblem, program icon, coin picture and tall
// leaf picture.
void drawOrganicPictures(const QString &folder);

// A program's title picture, title-<product in lower case>.jpg: its
// product name as its registration gives it, in capitals.
void drawTitle(const QString &folder, const QString &product);

// Grid figures of the coordinates sheet, the annotated axes picture and the
// formula pictures of the fractions rules windows.
void drawMathPictures(const QString &folder);

}  // namespace pictures
