// The coordinate grid every figure of the coordinates sheet is drawn on, and
// the marks drawn over it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

namespace pictures::math::grid {

constexpr int kWidth = 500;
constexpr int kHeight = 418;

// Pixel of the origin and pixels per unit; the axes are two pixels thick,
// ending on this column and row.
constexpr int kOriginColumn = 250;
constexpr int kOriginRow = 209;
constexpr qreal kColumnsPerUnit = 25;
constexpr qreal kRowsPerUnit = 20.75;

inline const QColor kInk{0, 0, 0};

// Where the point (x, y) lies, as the pixel it covers.
QPoint pixelOf(qreal x, qreal y);

// Background, both axes with their arrowheads, letters and labelled ticks.
QImage drawTemplate();

enum class Side { Left, Right };

// A named point: a black disc centred on the pixel, its name beside it.
void drawPoint(QPainter &painter, QPoint pixel, QChar name, Side side);

// A straight arrow with a filled head at `tip`; positions are in pixel
// coordinates (pixel (c, r) spans c..c+1, r..r+1).
void drawArrow(QPainter &painter, QPointF tail, QPointF tip, qreal shaftWidth, const QColor &colour);

}  // namespace pictures::math::grid
