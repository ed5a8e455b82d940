// The parts of drawOrganicPictures, one per picture or family of pictures.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pictures {

// The serrated leaf texture behind the window backgrounds and titles:
// light and yellowish left of the centre, darker towards the edges.
QImage leafTexture(QSize size);

void drawLeafBackground(const QString &folder);
void drawTallLeaves(const QString &folder);
void drawEmblem(const QString &folder);
void drawIcons(const QString &folder);
void drawCoins(const QString &folder);

}  // namespace pictures
