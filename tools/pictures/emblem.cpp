// emblem.jpg: the maker's emblem, a flame in a glowing ring on black.
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "effects.h"
#include "organic_parts.h"

namespace pictures {
namespace {

// A flame of three tongues rising from a round foot at `base`.
QPainterPath flame(QPointF base, double height)
{
    // Points are fractions of the height and of w, so the shape scales as a whole. Rows count
    // downwards, so subtracting from y climbs. For height 50, w is 21 and the tip of the middle
    // tongue lies 50 above the foot and about 1 to the right.
    const double h = height, w = height * 0.42;
    const double x = base.x(), y = base.y();
    QPainterPath path(QPointF(x, y));
    // The six curves run up the left side to the left tongue, dip, rise to the highest tongue,
    // dip, rise to the right tongue and return to the foot, which closes the outline.
    path.cubicTo(x - w, y, x - w * 1.1, y - h * 0.45, x - w * 0.55, y - h * 0.7);
    path.cubicTo(x - w * 0.5, y - h * 0.5, x - w * 0.3, y - h * 0.45, x - w * 0.2, y - h * 0.55);
    path.cubicTo(x - w * 0.45, y - h * 0.8, x - w * 0.1, y - h * 0.9, x + w * 0.05, y - h);
    path.cubicTo(x + w * 0.1, y - h * 0.75, x + w * 0.35, y - h * 0.65, x + w * 0.3, y - h * 0.5);
    path.cubicTo(x + w * 0.45, y - h * 0.55, x + w * 0.6, y - h * 0.65, x + w * 0.6, y - h * 0.8);
    path.cubicTo(x + w * 1.1, y - h * 0.5, x + w, y, x, y);
    return path;
}

QBrush fire(const QRectF &bounds)
{
    // The hot centre sits a fifth of the way up. The top is then 0.8 of the height away against a
    // radius of 0.85, so the tip comes out almost in the darkest red.
    QRadialGradient gradient(QPointF(bounds.center().x(), bounds.bottom() - bounds.height() * 0.2), bounds.height() * 0.85);
    gradient.setColorAt(0.0, QColor(255, 240, 150));
    gradient.setColorAt(0.3, QColor(255, 170, 30));
    gradient.setColorAt(0.7, QColor(225, 50, 10));
    gradient.setColorAt(1.0, QColor(120, 0, 0));
    return gradient;
}

void paintRing(QPainter &painter, QPointF centre, double radius)
{
    QRadialGradient glow(centre, radius * 1.4);
    glow.setColorAt(0.0, QColor(110, 10, 0));
    glow.setColorAt(0.6, QColor(50, 0, 0));
    glow.setColorAt(1.0, Qt::black);
    // This covers the whole picture and must come before anything else is painted. Beyond the
    // gradient's radius its last colour, black, goes on: for a ring of 32 that is 44.8 pixels out,
    // well short of the corners.
    painter.fillRect(painter.viewport(), glow);
    painter.setBrush(Qt::NoBrush);
    // A wide dark stroke under a thin bright one on the same circle makes the ring seem to glow.
    painter.setPen(QPen(QColor(160, 20, 0), 5));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(255, 140, 20), 1.6));
    painter.drawEllipse(centre, radius, radius);
}

// Four small sparks on the ring, at the corners of the compass.
void paintSparks(QPainter &painter, QPointF centre, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 60));
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees puts the sparks on the diagonals, the first one at the lower
        // right because y grows downwards.
        const double angle = std::numbers::pi / 4 + i * std::numbers::pi / 2;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        painter.drawEllipse(at, 2.2, 2.2);
    }
}

}  // namespace

void drawEmblem(const QString &folder)
{
    QImage image(100, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(50, 40);
    paintRing(painter, centre, 32);
    paintSparks(painter, centre, 32);
    // The foot at y = 64 and the tip at y = 14 keep the flame's height inside the ring, which
    // spans 8 to 72.
    const QPainterPath tongues = flame(QPointF(50, 64), 50);
    painter.setPen(QPen(QColor(90, 0, 0), 1.5));
    painter.setBrush(fire(tongues.boundingRect()));
    painter.drawPath(tongues);
    // Painting has to be finished before the image is handed on for saving.
    painter.end();
    saveJpeg(image, folder, "emblem.jpg");
}

}  // namespace pictures
