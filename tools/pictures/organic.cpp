/*
 * Draws the organic pictures in turn; an exception from one skips the rest.
 */
#include "drawings.h"
#include "organic_parts.h"

namespace pictures {

void drawOrganicPictures(const QString &folder)
{
    drawLeafBackground(folder);
    drawTallLeaves(folder);
    drawEmblem(folder);
    drawIcons(folder);
    drawCoins(folder);
}

}  // namespace pictures
