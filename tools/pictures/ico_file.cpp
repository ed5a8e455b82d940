/*
 * Builds a Windows icon file in memory from square pictures. It goes through the entries twice:
 * first to check them and write the directory, then to write the pictures in the same order. The
 * directory holds offsets worked out in advance, so the computed data size must agree to the byte
 * with what the header, palette, row and mask writers put out; a change to one of them needs the
 * same change in the size calculation.
 */
#include "ico_file.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>

namespace pictures {
namespace {

constexpr int directorySize = 6, entrySize = 16, headerSize = 40;

bool opaque(QRgb pixel)
{
    // Indexed pictures have no half transparency, so alpha is cut at the middle. The colours and
    // the mask use this same test and therefore agree on which pixels show.
    return qAlpha(pixel) >= 128;
}

int rowBytes(int width, int bitsPerPixel)
{
    // Rows are padded to a multiple of four bytes. A row of 48 pixels takes 24 bytes at 4 bits,
    // and its mask row takes 8 instead of 6.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

int paletteSize(int bitsPerPixel)
{
    // Four bytes per colour for the full table: 64 bytes at 4 bits and 1024 at 8 bits, however few
    // colours the entry supplies.
    return bitsPerPixel <= 8 ? (1 << bitsPerPixel) * 4 : 0;
}

int dataSize(int size, int bitsPerPixel)
{
    // A 16 pixel picture at 4 bits takes 40 + 64 + 16 * (8 + 4) = 296 bytes.
    return headerSize + paletteSize(bitsPerPixel) + size * (rowBytes(size, bitsPerPixel) + rowBytes(size, 1));
}

// The picture in palette indices, transparent pixels on black (index 0).
QImage indexed(const QImage &argb, const QList<QRgb> &palette)
{
    QImage flat(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Where the mask is set, Windows combines the colour with the background by exclusive
            // or, so black leaves the background unchanged.
            flat.setPixel(x, y, opaque(pixel) ? (pixel | 0xff000000u) : qRgb(0, 0, 0));
        }
    // Threshold dithering picks the nearest palette colour and scatters no noise over flat areas.
    return flat.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

void writeHeader(QDataStream &out, int size, int bitsPerPixel)
{
    // The height is doubled because it counts the colour rows and the mask rows together. The data
    // size covers both as well, but not the header or the palette.
    out << quint32(headerSize) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(bitsPerPixel) << quint32(0)
        << quint32(dataSize(size, bitsPerPixel) - headerSize - paletteSize(bitsPerPixel)) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
}

void writeIndexedRows(QDataStream &out, const QImage &argb, int bitsPerPixel, const QList<QRgb> &palette)
{
    for (int i = 0; i < (1 << bitsPerPixel); ++i) {
        // Missing colours are filled with black, since the table must have its full length.
        const QRgb colour = palette.value(i, qRgb(0, 0, 0));
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    const QImage indices = indexed(argb, palette);
    const int perByte = 8 / bitsPerPixel;
    // The format stores the bottom row first.
    for (int y = indices.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes(indices.width(), bitsPerPixel), '\0');
        const uchar *line = indices.constScanLine(y);
        for (int x = 0; x < indices.width(); ++x) {
            // The left pixel goes into the high bits: at 4 bits, pixel 0 is shifted by 4 and pixel
            // 1 by 0. At 8 bits the shift is 0.
            const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
            row[x / perByte] = char(uchar(row[x / perByte]) | (line[x] << shift));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
}

void writeTrueColourRows(QDataStream &out, const QImage &argb)
{
    for (int y = argb.height() - 1; y >= 0; --y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Four bytes per pixel already end on the required boundary, so these rows need no
            // padding.
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(qAlpha(pixel));
        }
}

void writeMask(QDataStream &out, const QImage &argb)
{
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes(argb.width(), 1), '\0');
        // A set bit means transparent, with the leftmost pixel in the highest bit: pixel 10 sets
        // 0x20 in byte 1.
        for (int x = 0; x < argb.width(); ++x)
            if (!opaque(argb.pixel(x, y)))
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), int(row.size()));
    }
}

void checkEntry(const IcoEntry &entry)
{
    const int size = entry.image.width();
    const int bits = entry.bitsPerPixel;
    if (size != entry.image.height() || size < 1 || size > 256 || (bits != 4 && bits != 8 && bits != 32))
        throw std::invalid_argument("an icon entry must be square, at most 256 pixels, with 4, 8 or 32 bits");
    // The test for an empty palette must come before its first colour is read. That colour has to
    // be opaque black, as qRgb() sets full alpha.
    if (bits < 32 && (entry.palette.isEmpty() || entry.palette.size() > (1 << bits) || entry.palette[0] != qRgb(0, 0, 0)))
        throw std::invalid_argument("an indexed icon entry needs a palette that fits and starts with black");
}

}  // namespace

QByteArray icoFile(const QList<IcoEntry> &entries)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // The format is little-endian, whereas QDataStream starts out big-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size());
    // The first picture follows the whole directory: with two entries it begins at 6 + 32 = 38.
    int offset = directorySize + entrySize * int(entries.size());
    for (const IcoEntry &entry : entries) {
        checkEntry(entry);
        const int size = entry.image.width();
        const int bytes = dataSize(size, entry.bitsPerPixel);
        // A size of 256 does not fit into a byte and is stored as 0, which the format reads as
        // 256.
        out << quint8(size % 256) << quint8(size % 256) << quint8(entry.bitsPerPixel == 4 ? 16 : 0) << quint8(0) << quint16(1)
            << quint16(entry.bitsPerPixel) << quint32(bytes) << quint32(offset);
        offset += bytes;
    }
    for (const IcoEntry &entry : entries) {
        // The row writers need plain alpha, so premultiplied or other formats are converted first.
        const QImage argb = entry.image.convertToFormat(QImage::Format_ARGB32);
        writeHeader(out, argb.width(), entry.bitsPerPixel);
        if (entry.bitsPerPixel == 32)
            writeTrueColourRows(out, argb);
        else
            writeIndexedRows(out, argb, entry.bitsPerPixel, entry.palette);
        // The mask is written for 32 bit entries too, although they carry alpha, and the data size
        // counts it.
        writeMask(out, argb);
    }
    return file;
}

}  // namespace pictures
