// Reading the coordinate grid figures: where the scale puts a point, the
// points drawn as discs, and the points that a caption or a task names.
#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRegularExpression>

namespace gridFigure {

inline bool isBlack(QRgb pixel)
{
    return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) < 100;
}

// Centres of the filled discs: black blobs 5 to 9 px across that fill most
// of their box. Letters, arrows and outlines are larger or hollow.
inline QList<QPointF> discCentres(const QImage &image)
{
    QList<QPointF> centres;
    QList<bool> seen(qsizetype(image.width()) * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !isBlack(image.pixel(x, y)))
                continue;
            QList<QPoint> blob{{x, y}};
            seen[y * image.width() + x] = true;
            QRect box(x, y, 1, 1);
            QPointF sum;
            for (qsizetype i = 0; i < blob.size(); ++i) {
                const QPoint p = blob[i];
                sum += p;
                box |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()] || !isBlack(image.pixel(q)))
                            continue;
                        seen[q.y() * image.width() + q.x()] = true;
                        blob.append(q);
                    }
                }
            }
            const bool discSized = box.width() >= 5 && box.width() <= 9 && box.height() >= 5 && box.height() <= 9;
            if (discSized && blob.size() >= 0.6 * box.width() * box.height())
                centres.append(sum / blob.size());
        }
    }
    return centres;
}

// Where the sheet's scale puts the point (x, y).
inline QPointF pixelOf(QPointF point)
{
    return {250 + 25 * point.x(), 209 - 20.75 * point.y()};
}

// The point of the scale at a pixel of the picture.
inline QPointF unitsOf(QPointF pixel)
{
    return {(pixel.x() - 250) / 25, (209 - pixel.y()) / 20.75};
}

// "A (4,6)", "B (6, -8)", "(0,-4) i (8,6)": the coordinate pairs of a text.
inline QList<QPoint> pointsIn(const QString &text)
{
    QList<QPoint> points;
    static const QRegularExpression pair(QStringLiteral("\\((-?\\d+), *(-?\\d+)\\)"));
    for (auto match = pair.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        points.append({found.captured(1).toInt(), found.captured(2).toInt()});
    }
    return points;
}

}  // namespace gridFigure
