// Checks the committed leaf, title, coin, emblem and icon pictures in
// assets/: sizes, the icon file's structure, transparency, and the colours
// that make each picture what the windows expect behind their controls. The
// title pictures are those of the registered programs (TITLE_PICTURES).
#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <functional>

#include "vcl/Jpeg.h"

namespace {

QString asset(const QString &name)
{
    // ASSETS_DIR has to be a string literal, since it is joined to the slash at compile time.
    return QStringLiteral(ASSETS_DIR "/") + name;
}

// A file that cannot be opened gives an empty array, not an error of its own; the icon tests then
// fail on an empty directory or on a PNG that does not load.
QByteArray readAsset(const QString &name)
{
    QFile file(asset(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage jpeg(const QString &name)
{
    return vcl::decodeJpeg(readAsset(name));
}

double luminance(QRgb pixel)
{
    // The weights add up to 1, so the result stays within 0 to 255 and a grey pixel gives its own
    // value; pure green gives about 150.
    return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}

// The mean of `measure` over the pixels of `area`.
double mean(const QImage &image, const QRect &area, const std::function<double(QRgb)> &measure)
{
    double sum = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. The area
    // must not be empty and must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += measure(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

// Share of the pixels of `image` for which `test` holds.
double share(const QImage &image, const std::function<bool(const QColor &)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(QColor(image.pixel(x, y)));
    // Without the cast the integer division would give 0 for a share below 1. An image without
    // pixels gives 0/0, which is not a number, and the callers' > tests are then false.
    return double(count) / (image.width() * image.height());
}

struct IcoEntry {
    int width, height, colourCount, planes, bitCount;
    quint32 bytes, offset;
};

// Reads the 6-byte header and the 16-byte entries after it, leaving the stream behind the
// directory. The caller must have set the stream to little endian. A header of another kind gives
// an empty list.
QList<IcoEntry> icoDirectory(QDataStream &in)
{
    quint16 reserved, type, count;
    in >> reserved >> type >> count;
    QList<IcoEntry> entries;
    if (reserved != 0 || type != 1)
        return entries;
    for (int i = 0; i < count; ++i) {
        quint8 width, height, colours, zero;
        quint16 planes, bits;
        quint32 bytes, offset;
        in >> width >> height >> colours >> zero >> planes >> bits >> bytes >> offset;
        // A width or height byte of 0 stands for 256, which one byte cannot hold.
        entries.append({width ? width : 256, height ? height : 256, colours, planes, bits, bytes, offset});
    }
    return entries;
}

int rowBytes(int width, int bits)
{
    // Bitmap rows are padded to whole groups of 32 bits. 24 pixels of 4 bits are 96 bits and take
    // 12 bytes; 16 pixels of 1 bit take 4 bytes, not 2.
    return (width * bits + 31) / 32 * 4;
}

}  // namespace

class OrganicPictures : public QObject {
    Q_OBJECT

private slots:
    void jpegSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << "background.jpg" << QSize(600, 400);
        // The names are split at the commas and used untrimmed, so a space in the list would
        // become part of a file name.
        for (const QString &title : QStringLiteral(TITLE_PICTURES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(title)) << title << QSize(400, 300);
        QTest::newRow("emblem") << "emblem.jpg" << QSize(100, 80);
        QTest::newRow("coins") << "coins.jpg" << QSize(400, 1200);
        QTest::newRow("tall leaves") << "leaves-tall.jpg" << QSize(400, 1500);
    }

    void jpegSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(jpeg(name).size(), size);
    }

    // Every entry BMP-style, laid end to end, with its mask marking the
    // corners transparent and the middle opaque.
    void iconFile()
    {
        const QByteArray file = readAsset("mainicon.ico");
        QDataStream in(file);
        // QDataStream reads big endian by default; the type 1 would then read as 256 and
        // icoDirectory would return nothing.
        in.setByteOrder(QDataStream::LittleEndian);
        const QList<IcoEntry> entries = icoDirectory(in);

        QList<QPair<int, int>> found;
        for (const IcoEntry &entry : entries)
            found.append({entry.width, entry.bitCount});
        // Compared in the order of the directory, so a size added to the icon file goes in here at
        // the same place.
        const QList<QPair<int, int>> expected = {{16, 4},  {24, 4},  {32, 4},  {48, 4},  {16, 8},  {24, 8},  {32, 8},  {48, 8},
                                                 {16, 32}, {24, 32}, {32, 32}, {48, 32}, {64, 32}, {72, 32}, {96, 32}, {128, 32}};
        QCOMPARE(found, expected);

        // Picture data starts right behind the directory: 6 + 16 * 16 = 262 for the sixteen
        // entries.
        quint32 nextOffset = 6 + 16 * quint32(entries.size());
        for (const IcoEntry &entry : entries) {
            const QString what = QStringLiteral("%1 px, %2 bits").arg(entry.width).arg(entry.bitCount);
            QVERIFY2(entry.height == entry.width && entry.planes == 1, qPrintable(what));
            // The field is a single byte, so the 256 colours of an 8-bit entry do not fit and are
            // written as 0, as for 32 bits.
            QCOMPARE(entry.colourCount, entry.bitCount == 4 ? 16 : 0);
            QCOMPARE(entry.offset, nextOffset);
            nextOffset += entry.bytes;
            // A failed check returns from checkBitmap alone: the test is marked as failed, but the
            // loop goes on to the next entry.
            checkBitmap(file.mid(entry.offset, entry.bytes), entry);
        }
        QCOMPARE(qsizetype(nextOffset), file.size());
    }

    void iconPngs_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    void iconPngs()
    {
        QFETCH(int, size);
        QImage icon;
        QVERIFY(icon.loadFromData(readAsset(QStringLiteral("icons/%1.png").arg(size)), "PNG"));
        QCOMPARE(icon.size(), QSize(size, size));
        // Checked ahead of the corners because a picture without an alpha channel reads as 255
        // everywhere.
        QVERIFY(icon.hasAlphaChannel());
        const int last = size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }

    // Green all over, lit yellowish left of the centre, dark at the edges.
    void backgroundIsGreenAndLitLeftOfCentre()
    {
        const QImage background = jpeg("background.jpg");
        QVERIFY(share(background, [](const QColor &c) { return c.green() > c.red() && c.green() > c.blue(); }) > 0.97);

        const QRect lit(200, 160, 80, 80);  // around 40 % of the width
        // Four strips that share no pixel: the side ones start at row 40, where the top one ends,
        // and stop before row 360. The outermost 4 pixels are left out.
        const auto edges = {QRect(4, 4, 592, 36), QRect(4, 360, 592, 36), QRect(4, 40, 36, 320), QRect(560, 40, 36, 320)};
        double edgeLight = 0, edgeRed = 0;
        for (const QRect &edge : edges) {
            // A quarter of each strip's mean, so the shorter side strips weigh as much as the long
            // ones.
            edgeLight += mean(background, edge, luminance) / 4;
            edgeRed += mean(background, edge, [](QRgb p) { return double(qRed(p)); }) / 4;
        }
        QVERIFY(mean(background, lit, luminance) > edgeLight * 1.5);
        // Red is measured apart from the brightness, since a spot that was merely a brighter green
        // would pass the check above without being yellowish.
        QVERIFY(mean(background, lit, [](QRgb p) { return double(qRed(p)); }) > edgeRed * 1.5);
    }

    // Raised panel: light top and left border, dark right and bottom border.
    void tallLeavesHaveARaisedBevel()
    {
        const QImage leaves = jpeg("leaves-tall.jpg");
        const int w = leaves.width(), h = leaves.height();
        // Stays 8 pixels clear of the border, so that the bevel does not shift the value it is
        // compared with.
        const double inside = mean(leaves, QRect(8, 8, w - 16, h - 16), luminance);
        QVERIFY(mean(leaves, QRect(0, 0, w, 1), luminance) > inside + 60);
        QVERIFY(mean(leaves, QRect(0, 0, 1, h), luminance) > inside + 60);
        QVERIFY(mean(leaves, QRect(w - 1, 0, 1, h), luminance) < inside - 40);
        QVERIFY(mean(leaves, QRect(0, h - 1, w, 1), luminance) < inside - 40);
    }

    void coinsShowThreeMetalsWithoutGaps()
    {
        const QImage coins = jpeg("coins.jpg");
        auto hueWithin = [](int low, int high) {
            // Captures by copy because the returned lambda outlives the call; references to `low`
            // and `high` would dangle. The saturation limit keeps out greyish pixels, whose hue
            // says little.
            return [=](const QColor &c) { return c.hsvSaturation() > 110 && c.hsvHue() >= low && c.hsvHue() <= high; };
        };
        QVERIFY(share(coins, hueWithin(10, 28)) > 0.08);  // copper
        QVERIFY(share(coins, hueWithin(38, 55)) > 0.04);  // gold centres
        // The third metal has no hue to look for, so it is found as nearly colourless and bright;
        // the brightness limit keeps the dark ground out.
        QVERIFY(share(coins, [](const QColor &c) { return c.hsvSaturation() < 25 && c.value() > 150; }) > 0.15);

        // The ground between coins is dark; a tile mostly dark is a gap in the heap.
        constexpr int tile = 30;
        // Gives 1 or 0, which turns mean() into the share of dark pixels: a tile of 900 pixels
        // fails from 360 dark ones on.
        auto dark = [](QRgb p) { return luminance(p) < 60 ? 1.0 : 0.0; };
        // Steps of half a tile, so that a gap lying across the border of two tiles is also met by
        // one nearer its middle.
        for (int y = 0; y + tile <= coins.height(); y += tile / 2)
            for (int x = 0; x + tile <= coins.width(); x += tile / 2)
                QVERIFY2(mean(coins, QRect(x, y, tile, tile), dark) < 0.4, qPrintable(QStringLiteral("gap at %1,%2").arg(x).arg(y)));
    }

    void emblemIsDarkInRedAndOrange()
    {
        const QImage emblem = jpeg("emblem.jpg");
        const QRect all = emblem.rect();
        const double red = mean(emblem, all, [](QRgb p) { return double(qRed(p)); });
        const double green = mean(emblem, all, [](QRgb p) { return double(qGreen(p)); });
        const double blue = mean(emblem, all, [](QRgb p) { return double(qBlue(p)); });
        QVERIFY(red > 1.5 * green && green > blue);
        QVERIFY(mean(emblem, all, luminance) < 80);
        QVERIFY(luminance(emblem.pixel(0, 0)) < 20);
    }

private:
    // BITMAPINFOHEADER, palette, colour rows and AND mask of one entry.
    static void checkBitmap(const QByteArray &data, const IcoEntry &entry)
    {
        QDataStream in(data);
        in.setByteOrder(QDataStream::LittleEndian);
        quint32 headerSize, compression;
        qint32 width, height;
        quint16 planes, bits;
        in >> headerSize >> width >> height >> planes >> bits >> compression;
        QCOMPARE(headerSize, 40u);
        QCOMPARE(width, entry.width);
        // The header counts the colour rows and the mask rows together, so a 32-pixel entry stores
        // 64.
        QCOMPARE(height, 2 * entry.height);
        QCOMPARE(int(bits), entry.bitCount);
        QCOMPARE(compression, 0u);

        const int size = entry.width;
        // Four bytes a colour: 64 bytes at 4 bits, 1024 at 8 bits, and no palette at 32 bits.
        const int palette = bits <= 8 ? (1 << bits) * 4 : 0;
        const int colourBytes = size * rowBytes(size, bits);
        const int maskRow = rowBytes(size, 1);
        // Has to come before the raw reads below, which trust these offsets. For 16 pixels at 4
        // bits: 40 + 64 + 128 + 64 = 296 bytes.
        QCOMPARE(data.size(), 40 + palette + colourBytes + size * maskRow);

        const char *mask = data.constData() + 40 + palette + colourBytes;
        // Rows are stored from the bottom up, and the leftmost pixel is the highest bit of its
        // byte: x = 10 is bit 5 of byte 1. A set bit means transparent.
        auto transparent = [&](int x, int y) { return (uchar(mask[(size - 1 - y) * maskRow + x / 8]) >> (7 - x % 8)) & 1; };
        QVERIFY(transparent(0, 0) && transparent(size - 1, size - 1));
        QVERIFY(!transparent(size / 2, size / 2));
        if (bits == 32) {
            const char *pixels = data.constData() + 40;
            // Alpha is the last of a pixel's four bytes. Rows of 32-bit pixels need no padding, so
            // the index can be counted in pixels.
            auto alpha = [&](int x, int y) { return uchar(pixels[((size - 1 - y) * size + x) * 4 + 3]); };
            QCOMPARE(alpha(0, 0), uchar(0));
            QCOMPARE(alpha(size / 2, size / 2), uchar(255));
        }
    }
};

QTEST_GUILESS_MAIN(OrganicPictures)
#include "test_organic_pictures.moc"
