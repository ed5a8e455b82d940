// Small painting helpers shared by the organic pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "jpeg_writer.h"

namespace pictures {

// A raised edge: `light` along the top and left, `dark` along the right and
// bottom, each `width` pixels wide with mitred corners.
void paintBevel(QPainter &painter, const QRect &rect, int width, const QColor &light, const QColor &dark);

// A soft copy of an ARGB image (three box blurs, close to a Gaussian).
QImage blurred(const QImage &image, int radius);

// A font from a file of a Debian font package; throws when it cannot be read,
// so no picture is silently drawn with whatever font the machine has.
QFont fontFromFile(const QString &path, int pixelSize, QFont::Weight weight);

// Writes `image` as JPEG under `folder`.
void saveJpeg(const QImage &image, const QString &folder, const QString &name, Detail detail = Detail::Photograph);

}  // namespace pictures
