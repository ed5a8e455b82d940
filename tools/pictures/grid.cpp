/*
 * Paints an empty coordinate grid and the marks that go on top of it. One mapping turns units into
 * pixels and places both the ticks and the thin red line, so a change of scale moves them
 * together. The template is a fresh image for each call, while points and arrows are painted
 * through the caller's painter, take pixel positions instead of units and leave the choice of
 * antialiasing to the caller.
 */
#include "grid.h"

#include <QPainterPath>
#include <QPolygonF>

#include "math_kit.h"

namespace pictures::math::grid {
namespace {

const QColor kBackground{252, 254, 251};
const QColor kAxis{22, 38, 140};
const QColor kLabel{35, 35, 35};
const QColor kPatch{222, 222, 222};
const QColor kRedLine{214, 40, 40};

constexpr qreal kAxisHeadLength = 11;
constexpr qreal kAxisHeadHalfWidth = 5;
constexpr int kTickHalfLength = 5;  // beyond the middle of the axis
constexpr qreal kDigitHeight = 8;
constexpr int kLabelDrop = 7;  // from the x axis's middle to its labels' tops
constexpr qreal kNameHeight = 17;
constexpr qreal kNameOffset = 18;
// Kept as a real number so that half of it is 3.5 and not 3.
constexpr qreal kDiscDiameter = 7;

QString tickLabel(int value)
{
    // A real minus sign, not a hyphen.
    return value < 0 ? QChar(0x2212) + QString::number(-value) : QString::number(value);
}

void drawAxes(QPainter &painter)
{
    // The axes run along the lines between columns 249/250 and rows 208/209.
    const qreal axisX = kOriginColumn;
    const qreal axisY = kOriginRow;
    // The origin constants are used here as the border between two pixels, so one pixel to each
    // side fills two whole rows and stays sharp under antialiasing. The bar ends at 490 while the
    // arrowhead begins at 489; the overlap prevents a gap.
    painter.fillRect(QRectF(0, axisY - 1, kWidth - kAxisHeadLength + 1, 2), kAxis);
    // The same overlap is made at the top. The bar is as long as the picture is high but starts
    // lower, so its end is clipped at the bottom edge.
    painter.fillRect(QRectF(axisX - 1, kAxisHeadLength - 1, 2, kHeight), kAxis);

    QPainterPath heads;
    heads.addPolygon(QPolygonF{
        {kWidth, axisY}, {kWidth - kAxisHeadLength, axisY - kAxisHeadHalfWidth}, {kWidth - kAxisHeadLength, axisY + kAxisHeadHalfWidth}});
    heads.addPolygon(QPolygonF{{axisX, 0}, {axisX - kAxisHeadHalfWidth, kAxisHeadLength}, {axisX + kAxisHeadHalfWidth, kAxisHeadLength}});
    painter.fillPath(heads, kAxis);

    painter.fillPath(centredOn(textPath(QStringLiteral("x"), Face::Letter, 12), {493.5, 195.5}), kAxis);
    painter.fillPath(centredOn(textPath(QStringLiteral("y"), Face::Letter, 12), {262.5, 11.5}), kAxis);
    painter.fillPath(centredOn(textPath(QStringLiteral("O"), Face::Letter, 10), {258.5, 200.5}), kAxis);
}

void drawTicks(QPainter &painter)
{
    for (int value = -8; value <= 8; value += 2) {
        // Zero gets no tick or number, since the letter O already marks the origin.
        if (value == 0)
            continue;
        const QPoint onX = pixelOf(value, 0);
        painter.fillRect(QRect(onX.x(), kOriginRow - kTickHalfLength, 1, 2 * kTickHalfLength), kAxis);
        QPainterPath xLabel = textPath(tickLabel(value), Face::Upright, kDigitHeight);
        const QRectF xInk = xLabel.boundingRect();
        // The added 0.5 centres the ink on the middle of the tick's pixel column. Aligning ink
        // tops at row 216 leaves two pixels below the tick, which ends at 214.
        xLabel.translate(onX.x() + 0.5 - xInk.center().x(), kOriginRow + kLabelDrop - xInk.top());
        painter.fillPath(xLabel, kLabel);

        const QPoint onY = pixelOf(0, value);
        painter.fillRect(QRect(kOriginColumn - kTickHalfLength, onY.y(), 2 * kTickHalfLength, 1), kAxis);
        QPainterPath yLabel = textPath(tickLabel(value), Face::Upright, kDigitHeight);
        const QRectF yInk = yLabel.boundingRect();
        // Labels are aligned by their right edge, at column 243, so those with a minus sign grow
        // to the left, away from the axis.
        yLabel.translate(kOriginColumn - kTickHalfLength - 2 - yInk.right(), onY.y() + 0.5 - yInk.center().y());
        // The grey patch has to be painted before the digits, or it would hide them. Rounding it
        // out to whole pixels keeps its edges sharp.
        if (value == -2)
            painter.fillRect(yLabel.boundingRect().adjusted(-2, -2, 2, 2).toAlignedRect(), kPatch);
        painter.fillPath(yLabel, kLabel);
    }
    // A thin red line along the left edge of the y axis, from the origin down to y = -3.
    painter.fillRect(QRect(kOriginColumn - 2, kOriginRow + 1, 1, pixelOf(0, -3).y() - kOriginRow - 1), kRedLine);
}

}  // namespace

QPoint pixelOf(qreal x, qreal y)
{
    // Rows count downwards, hence the subtraction. The point (2, 4) gives column 250 + 50 = 300
    // and row 209 - 83 = 126. Results are not limited to the picture, so a point outside the grid
    // yields a pixel outside the image.
    return {qRound(kOriginColumn + kColumnsPerUnit * x), qRound(kOriginRow - kRowsPerUnit * y)};
}

QImage drawTemplate()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawAxes(painter);
    drawTicks(painter);
    return image;
}

void drawPoint(QPainter &painter, QPoint pixel, QChar name, Side side)
{
    const QPointF centre = pixelCentre(pixel.x(), pixel.y());
    QPainterPath disc;
    disc.addEllipse(centre, kDiscDiameter / 2, kDiscDiameter / 2);
    painter.fillPath(disc, kInk);
    // The offset runs from the disc's centre, and the name stays level with the disc.
    const qreal offset = side == Side::Right ? kNameOffset : -kNameOffset;
    painter.fillPath(centredOn(textPath(name, Face::Upright, kNameHeight), centre + QPointF(offset, 0)), kInk);
}

void drawArrow(QPainter &painter, QPointF tail, QPointF tip, qreal shaftWidth, const QColor &colour)
{
    // The head grows with the shaft, as a hand-drawn arrow's would.
    const qreal headLength = 4.5 * shaftWidth;
    const qreal headHalfWidth = 2.3 * shaftWidth;
    const QLineF line(tail, tip);
    // A vector of length one from tail to tip. The two must differ, because a length of zero gives
    // no direction.
    const QPointF along = (tip - tail) / line.length();
    const QPointF across(-along.y(), along.x());
    // The shaft stops here, at the back of the head, so it cannot blunt the tip. The arrow should
    // be longer than its head, or this point falls behind the tail.
    const QPointF base = tip - along * headLength;
    const QPointF halfShaft = across * (shaftWidth / 2);
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF{tail + halfShaft, base + halfShaft, base - halfShaft, tail - halfShaft});
    arrow.closeSubpath();
    arrow.addPolygon(QPolygonF{tip, base + across * headHalfWidth, base - across * headHalfWidth});
    arrow.closeSubpath();
    // Shaft and head touch along the base; merging them into one outline avoids a pale antialiased
    // seam there.
    painter.fillPath(arrow.simplified(), colour);
}

}  // namespace pictures::math::grid
