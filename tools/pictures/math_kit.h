// Shared pieces of the precise pictures: the two type faces and text turned
// into outlines.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace pictures::math {

// Letters are set in an italic serif face, digits, operators and captions in
// an upright sans-serif one, both loaded from the Debian font packages.
enum class Face { Letter, Upright };

// The outline of one line of text with its pen origin at (0, 0) on the
// baseline. Sizes are given as the height of a capital H, the measure every
// caption of the pictures is described by.
QPainterPath textPath(const QString &text, Face face, qreal capHeight);

// The same outline moved so that the centre of its ink lies on `centre`.
QPainterPath centredOn(const QPainterPath &path, QPointF centre);

// The pixel (column, row) as a point at the middle of that pixel.
inline QPointF pixelCentre(int column, int row)
{
    return {column + 0.5, row + 0.5};
}

void drawGridFigures(const QString &folder);
void drawFormulaPictures(const QString &folder);

}  // namespace pictures::math
