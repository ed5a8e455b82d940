// Windows .ico files with BMP-style entries (BITMAPINFOHEADER, colour
// bitmap and AND mask), which every Windows version reads.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace pictures {

struct IcoEntry {
    QImage image;         // square, with alpha
    int bitsPerPixel;     // 4 (16 colours), 8 (256 colours) or 32 (BGRA)
    QList<QRgb> palette;  // for 4 and 8 bits: at most 2^bits colours, black first
};

// Pixels under half opacity become transparent in the AND mask and black
// (palette index 0) in the colour bitmap.
QByteArray icoFile(const QList<IcoEntry> &entries);

}  // namespace pictures
