// title-<product>.jpg, a program's title on its main menu: the product name
// in silver capitals with black outlines and a red glow over the leaf
// texture.
#include <QLinearGradient>
#include <QPainterPath>

#include "drawings.h"
#include "effects.h"
#include "organic_parts.h"

namespace pictures {
namespace {

const QString titleFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf");
constexpr int outlineWidth = 7;

// The name's outline stretched to fill `box`: the glyphs are drawn tall so
// that a single line of eight capitals fills the picture.
QPainterPath namePath(const QString &name, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, fontFromFile(titleFont, 100, QFont::Bold), name);
    const QRectF bounds = path.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    return fit.map(path);
}

void paintGlow(QPainter &painter, const QPainterPath &letters, QSize size)
{
    QImage glow(size, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    QPainter glowPainter(&glow);
    glowPainter.setRenderHint(QPainter::Antialiasing);
    glowPainter.setPen(QPen(QColor(255, 30, 0), outlineWidth * 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    glowPainter.setBrush(QColor(255, 30, 0));
    glowPainter.drawPath(letters);
    glowPainter.end();
    painter.drawImage(0, 0, blurred(glow, 8));
}

// Chrome-like silver: light above, a darker band across the middle.
QBrush silver(const QRectF &bounds)
{
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0.0, QColor(250, 250, 250));
    gradient.setColorAt(0.45, QColor(195, 197, 200));
    gradient.setColorAt(0.52, QColor(130, 132, 136));
    gradient.setColorAt(0.6, QColor(200, 202, 205));
    gradient.setColorAt(1.0, QColor(110, 112, 116));
    return gradient;
}

void paintLetters(QPainter &painter, const QPainterPath &letters)
{
    painter.setPen(QPen(Qt::black, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letters);
    painter.setPen(Qt::NoPen);
    painter.setBrush(silver(letters.boundingRect()));
    painter.drawPath(letters);
    // Darker grey inside the lower right of every stroke, light on the upper left.
    painter.setBrush(QColor(80, 82, 86));
    painter.drawPath(letters.subtracted(letters.translated(-3, -3)));
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawPath(letters.subtracted(letters.translated(2, 2)));
}

// A bevelled frame: raised outside, sunken inside, with a dark band between.
void paintFrame(QPainter &painter, const QRect &rect)
{
    const QColor light(215, 235, 180), dark(15, 35, 10);
    const QRect inner = rect.adjusted(6, 6, -6, -6);
    QPainterPath band;
    band.addRect(rect);
    band.addRect(inner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 30, 5, 110));
    painter.drawPath(band);
    paintBevel(painter, rect, 2, light, dark);
    paintBevel(painter, inner, 2, dark, light);
}

}  // namespace

void drawTitle(const QString &folder, const QString &product)
{
    QImage image = leafTexture({400, 300});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath letters = namePath(product.toUpper(), QRectF(22, 62, 356, 176));
    paintGlow(painter, letters, image.size());
    paintLetters(painter, letters);
    paintFrame(painter, image.rect());
    painter.end();
    saveJpeg(image, folder, QStringLiteral("title-%1.jpg").arg(product.toLower()));
}

}  // namespace pictures
