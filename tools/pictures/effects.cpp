/*
 * Painting helpers that the picture code shares: a mitred bevel, a soft blur, a font loader and a
 * JPEG save. The blur is built from a private box pass that turns the image on its side, so the
 * public function has to run an even number of passes. No image or painter is kept between calls;
 * loading a font, however, registers it with the application's font database.
 */
#include "effects.h"

#include <QFontDatabase>
#include <QPolygon>

#include <stdexcept>
#include <vector>

#include "jpeg_writer.h"

namespace pictures {

void paintBevel(QPainter &painter, const QRect &rect, int width, const QColor &light, const QColor &dark)
{
    // QRect::right() and bottom() name the last pixel inside, so one is added to reach the outer
    // edge: a rectangle at 0 that is 10 wide has right() 9 and its edge at 10.
    const int left = rect.left(), top = rect.top();
    const int right = rect.right() + 1, bottom = rect.bottom() + 1;
    const int w = width;
    // The two hexagons share the slanted edges at the top right and bottom left corners, which
    // makes the mitres.
    const QPolygon topLeft({{left, top}, {right, top}, {right - w, top + w}, {left + w, top + w}, {left + w, bottom - w}, {left, bottom}});
    const QPolygon bottomRight(
        {{right, top}, {right, bottom}, {left, bottom}, {left + w, bottom - w}, {right - w, bottom - w}, {right - w, top + w}});
    painter.save();
    // Antialiasing would leave a faint seam where the polygons meet on the diagonals. The save and
    // restore around this give the caller its own settings back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPolygon(topLeft);
    painter.setBrush(dark);
    painter.drawPolygon(bottomRight);
    painter.restore();
}

namespace {

// One horizontal box blur pass over premultiplied pixels, written transposed
// so that the next pass blurs the other direction with the same code.
QImage boxBlurTransposed(const QImage &source, int radius)
{
    const int width = source.width(), height = source.height();
    QImage target(height, width, QImage::Format_ARGB32_Premultiplied);
    const int span = 2 * radius + 1;
    std::vector<int> sums(4);
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto channel = [&](int x, int c) {
            // Positions beyond the row repeat its end pixel, so the borders do not darken or fade.
            const QRgb p = row[qBound(0, x, width - 1)];
            return int((p >> (8 * c)) & 0xff);
        };
        for (int c = 0; c < 4; ++c) {
            sums[c] = 0;
            for (int x = -radius; x <= radius; ++x)
                sums[c] += channel(x, c);
        }
        for (int x = 0; x < width; ++x) {
            QRgb out = 0;
            for (int c = 0; c < 4; ++c) {
                out |= QRgb(sums[c] / span) << (8 * c);
                // The window slides instead of being summed anew. With radius 1 at x = 4 it holds
                // pixels 3 to 5; adding pixel 6 and dropping pixel 3 makes it right for x = 5. The
                // output must be taken before this step.
                sums[c] += channel(x + radius + 1, c) - channel(x - radius, c);
            }
            reinterpret_cast<QRgb *>(target.scanLine(x))[y] = out;
        }
    }
    return target;
}

}  // namespace

QImage blurred(const QImage &image, int radius)
{
    // Premultiplied colours let transparent pixels add nothing to the average, so no stray colour
    // bleeds into soft edges.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Six transposing passes: three in each direction, ending upright.
    for (int pass = 0; pass < 6; ++pass)
        result = boxBlurTransposed(result, radius);
    return result;
}

QFont fontFromFile(const QString &path, int pixelSize, QFont::Weight weight)
{
    // A failed load returns -1. Both checks come before families.first(), which needs a list that
    // is not empty.
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("cannot load font " + path.toStdString());
    QFont font(families.first());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void saveJpeg(const QImage &image, const QString &folder, const QString &name, Detail detail)
{
    writeJpeg(image, folder + QLatin1Char('/') + name, detail);
}

}  // namespace pictures
