// The figures of the coordinates sheet, the outline of the special task and
// the annotated picture of the axes, all on the same grid.
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

#include "effects.h"
#include "grid.h"
#include "math_kit.h"

namespace pictures::math {
namespace {

using grid::Side;

struct NamedPoint {
    char name;
    QPoint pixel;  // the disc's centre; the sheet's answers are read from it
    Side side;     // where the name stands
};

struct Figure {
    const char *file;
    std::vector<NamedPoint> points;
};

// Rysunek 3 and Rysunek 4 show the same points, so both windows read figure-3.jpg.
const Figure kFigures[] = {
    {"figure-1.jpg",
     {{'A', {346, 84}, Side::Right}, {'B', {403, 371}, Side::Right}, {'C', {200, 334}, Side::Left}, {'D', {49, 131}, Side::Left}}},
    // The points that task 2 states: A (-5, 1), B (-3, 3), C (1, 3).
    {"figure-2.jpg", {{'A', {125, 188}, Side::Left}, {'B', {175, 147}, Side::Left}, {'C', {275, 147}, Side::Right}}},
    {"figure-3.jpg",
     {{'A', {153, 47}, Side::Right}, {'B', {84, 348}, Side::Right}, {'C', {373, 289}, Side::Left}, {'D', {291, 127}, Side::Left}}},
    {"figure-5.jpg", {{'A', {179, 126}, Side::Right}, {'B', {463, 373}, Side::Right}}},
};

// The special task's closed outline: a broad arrowhead pointing down with a
// notch at its top.
const QPoint kSpecialOutline[] = {{41, 74}, {248, 168}, {434, 105}, {247, 292}};

const QColor kNoteInk{70, 72, 70};

// A line of text whose ink starts at column `left`, standing on `baseline`.
void drawLine(QPainter &painter, const QString &text, qreal capHeight, qreal left, qreal baseline, const QColor &colour)
{
    QPainterPath path = textPath(text, Face::Upright, capHeight);
    path.translate(left - path.boundingRect().left(), baseline);
    painter.fillPath(path, colour);
}

void drawFigure(const Figure &figure, const QString &folder)
{
    QImage image = grid::drawTemplate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const NamedPoint &point : figure.points)
        grid::drawPoint(painter, point.pixel, QChar(point.name), point.side);
    painter.end();
    saveJpeg(image, folder, QString::fromLatin1(figure.file), Detail::LineDrawing);
}

void drawSpecialFigure(const QString &folder)
{
    QImage image = grid::drawTemplate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF outline;
    for (QPoint vertex : kSpecialOutline)
        outline << pixelCentre(vertex.x(), vertex.y());
    painter.setPen(QPen(grid::kInk, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
    painter.end();
    saveJpeg(image, folder, QStringLiteral("figure-special.jpg"), Detail::LineDrawing);
}

void drawAxesRules(const QString &folder)
{
    QImage image = grid::drawTemplate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    constexpr qreal kStatementCaps = 14;
    drawLine(painter, QStringLiteral("Oś X przecina się"), kStatementCaps, 26, 42, kNoteInk);
    drawLine(painter, QStringLiteral("z osią Y pod"), kStatementCaps, 26, 64, kNoteInk);
    drawLine(painter, QStringLiteral("kątem prostym."), kStatementCaps, 26, 87, kNoteInk);

    grid::drawArrow(painter, pixelCentre(267, 194), pixelCentre(365, 93), 3, grid::kInk);
    constexpr qreal kOriginCaps = 9;
    drawLine(painter, QStringLiteral("początek układu"), kOriginCaps, 371, 81, kNoteInk);
    drawLine(painter, QStringLiteral("współrzędnych (X,Y)"), kOriginCaps, 371, 96, kNoteInk);

    constexpr qreal kAxisCaps = 14;
    grid::drawArrow(painter, {112.5, 242}, {112.5, 336}, 3, grid::kInk);
    QPainterPath xCaption = textPath(QStringLiteral("Oś X"), Face::Upright, kAxisCaps);
    xCaption.translate(110.5 - xCaption.boundingRect().center().x(), 370);
    painter.fillPath(xCaption, grid::kInk);

    grid::drawArrow(painter, {274, 340.5}, {410, 340.5}, 3, grid::kInk);
    drawLine(painter, QStringLiteral("Oś Y"), kAxisCaps, 419, 347, grid::kInk);

    painter.end();
    saveJpeg(image, folder, QStringLiteral("axes-rules.jpg"), Detail::LineDrawing);
}

}  // namespace

void drawGridFigures(const QString &folder)
{
    for (const Figure &figure : kFigures)
        drawFigure(figure, folder);
    drawSpecialFigure(folder);
    drawAxesRules(folder);
}

}  // namespace pictures::math
