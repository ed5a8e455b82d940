/*
 * Draws the grid figures, then the formula pictures, into one folder.
 */
#include "drawings.h"
#include "math_kit.h"

namespace pictures {

void drawMathPictures(const QString &folder)
{
    math::drawGridFigures(folder);
    math::drawFormulaPictures(folder);
}

}  // namespace pictures
