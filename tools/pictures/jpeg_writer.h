// Writes a QImage as a baseline JPEG through libjpeg, so that every picture
// of the programs is produced and later decoded by the same library.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// What a picture shows decides how it is compressed. Photographs keep their
// colour at half resolution (2x2 chroma subsampling), which blurs a line one
// or two pixels thin into the colours around it; line drawings keep colour
// at every pixel and at a higher quality.
enum class Detail { Photograph, LineDrawing };

// Throws std::runtime_error when the file cannot be written.
void writeJpeg(const QImage &image, const QString &path, Detail detail);

}  // namespace pictures
