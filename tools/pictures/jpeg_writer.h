// Writes a QImage as a baseline JPEG through libjpeg, so that every picture
// of the programs is produced and later decoded by the same library.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// Throws std::runtime_error when the file cannot be written.
void writeJpeg(const QImage &image, const QString &path, int quality = 92);

}  // namespace pictures
