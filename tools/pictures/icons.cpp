// mainicon.ico and icons/*.png: a green vine leaf with a yellow star on a
// transparent ground, drawn afresh at every size rather than scaled.
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ico_file.h"
#include "leaves.h"
#include "organic_parts.h"

namespace pictures {
namespace {

// The icon's own colours for the 16-colour entries: greens of the leaf,
// golds of the star, its brown outline.
QList<QRgb> leafAndStarColours()
{
    // Sixteen entries fill a 4-bit palette exactly. Black has to stay first, because transparent
    // pixels are stored as index 0.
    return {qRgb(0, 0, 0),       qRgb(20, 60, 15),  qRgb(35, 95, 25),    qRgb(50, 130, 35),  qRgb(70, 160, 45),  qRgb(100, 190, 65),
            qRgb(150, 215, 100), qRgb(120, 55, 0),  qRgb(170, 90, 10),   qRgb(225, 140, 10), qRgb(250, 185, 20), qRgb(255, 215, 70),
            qRgb(255, 240, 140), qRgb(90, 90, 100), qRgb(180, 180, 180), qRgb(255, 255, 255)};
}

// A 6×6×6 colour cube (black first) and a ramp of greys.
QList<QRgb> colourCube()
{
    QList<QRgb> colours;
    // The steps of 51 run from 0 to 255 (5 × 51), giving 216 colours; (r, g, b) lands at index 36r
    // + 6g + b.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours.append(qRgb(r * 51, g * 51, b * 51));
    // The 40 places left after the cube take greys from 8 to 8 + 39 × 6 = 242, so no value passes
    // 255.
    for (int i = 0; colours.size() < 256; ++i)
        colours.append(qRgb(8 + i * 6, 8 + i * 6, 8 + i * 6));
    return colours;
}

QPainterPath star(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90°, which is straight up because y grows downwards, and goes on in steps of
        // 36°. Even steps are the five tips, odd ones the corners between them.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 ? inner : outer;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        i ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    return path;
}

void paintIconLeaf(QPainter &painter, double size)
{
    // Teeth finer than a pixel only blur small icons.
    LeafShape shape = vineLeaf;
    if (size < 32)
        shape.toothDepth = 0.0;
    // All lengths are shares of the size: at 48 pixels the stalk is at (23.04, 30.72) and the
    // radius is 24. The negative angle leans the tip left, away from the star.
    LeafPlacement leaf{.stalk = QPointF(size * 0.48, size * 0.64), .radius = size * 0.5, .angle = -12.0, .colour = QColor(60, 160, 40)};
    paintLeaf(painter, shape, leaf);
}

void paintIconStar(QPainter &painter, double size)
{
    // At 48 pixels the centre is (33.6, 33.6) and the tips reach 12.96 out, which leaves room for
    // the outline inside the image.
    const QPainterPath shape = star(QPointF(size * 0.7, size * 0.7), size * 0.27, size * 0.12);
    // Up to 28 pixels the outline keeps a width of 1; beyond that it grows with the icon, to about
    // 4.6 at 128.
    painter.setPen(QPen(QColor(150, 70, 0), qMax(1.0, size / 28.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gold(shape.boundingRect().topLeft(), shape.boundingRect().bottomRight());
    gold.setColorAt(0.0, QColor(255, 250, 150));
    gold.setColorAt(1.0, QColor(250, 180, 0));
    painter.setBrush(gold);
    painter.drawPath(shape);
}

QImage iconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the ground has to be cleared before anything is
    // blended onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintIconLeaf(painter, size);
    // The star comes second because it overlaps the leaf.
    paintIconStar(painter, size);
    painter.end();
    return image;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void drawIcons(const QString &folder)
{
    QList<IcoEntry> entries;
    for (int size : {16, 24, 32, 48})
        entries.append({iconImage(size), 4, leafAndStarColours()});
    for (int size : {16, 24, 32, 48})
        entries.append({iconImage(size), 8, colourCube()});
    // Full-colour entries need no palette, so theirs is empty.
    for (int size : {16, 24, 32, 48, 64, 72, 96, 128})
        entries.append({iconImage(size), 32, {}});
    // The folder must exist by now: only the icons subfolder is created here, and main makes the
    // folder itself.
    writeFile(folder + "/mainicon.ico", icoFile(entries));

    QDir(folder).mkpath("icons");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral("%1/icons/%2.png").arg(folder).arg(size);
        // PNG stores colour not multiplied by alpha, hence the conversion from the premultiplied
        // format used for painting.
        if (!iconImage(size).convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace pictures
