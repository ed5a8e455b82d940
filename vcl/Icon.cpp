/*
 * Turns the bytes of an icon file into a QIcon by walking its directory and copying each
 * acceptable bitmap into an image. The read helpers do no bounds checks, so the loop compares
 * positions with the data size first. An unusable entry is skipped, and a bad file header yields
 * an empty icon.
 */
#include "Icon.h"

#include <QPixmap>
#include <QtEndian>

namespace vcl {
namespace {

quint32 read32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 read16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

}  // namespace

QIcon iconFromIco(const QByteArray &ico, int maxSize)
{
    constexpr qsizetype directorySize = 6;
    constexpr qsizetype entrySize = 16;
    constexpr qsizetype bitmapHeaderSize = 40;
    QIcon icon;
    if (ico.size() < directorySize || read16(ico, 0) != 0 || read16(ico, 2) != 1)
        return icon;
    const int count = read16(ico, 4);
    for (int i = 0; i < count && directorySize + (i + 1) * entrySize <= ico.size(); ++i) {
        const qsizetype entry = directorySize + i * entrySize;
        // The width is one byte, so 256 is stored as 0.
        const int size = uchar(ico[entry]) ? uchar(ico[entry]) : 256;
        const quint32 length = read32(ico, entry + 8);
        const quint32 offset = read32(ico, entry + 12);
        // Comparing length with what remains after offset avoids adding the two, a sum that could
        // wrap in 32 bits.
        if (size > maxSize || read16(ico, entry + 6) != 32 || offset > quint32(ico.size()) || length > ico.size() - offset)
            continue;
        // A bitmap of twice the height (colours, then the unused AND mask),
        // rows bottom up, each pixel four bytes: blue, green, red, alpha.
        const qsizetype pixelBytes = qsizetype(size) * size * 4;
        // The length test comes first, so the header fields are read only when they lie within the
        // entry. A 16-pixel image needs 40 + 1024 = 1064 bytes; the mask is not counted.
        if (length < bitmapHeaderSize + pixelBytes || read32(ico, offset) != bitmapHeaderSize || int(read32(ico, offset + 4)) != size ||
            int(read32(ico, offset + 8)) != 2 * size || read16(ico, offset + 14) != 32 || read32(ico, offset + 16) != 0)
            continue;
        QImage image(size, size, QImage::Format_ARGB32);
        const char *rows = ico.constData() + offset + bitmapHeaderSize;
        for (int y = 0; y < size; ++y) {
            // Row 0 of the image comes from the last stored row.
            const auto *row = reinterpret_cast<const uchar *>(rows + qsizetype(size - 1 - y) * size * 4);
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size; ++x)
                line[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace vcl
