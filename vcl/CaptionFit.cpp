#include "CaptionFit.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace vcl {
namespace {

// Letter spacing is kept by the font in 1/64 px; tightening goes in those
// steps, at most this many pixels between two letters.
constexpr int spacingSteps = 64;
constexpr int tightestSpacing = 2;

// The pixels that drawing `caption` in `box` with `flags` inks, nothing
// clipped. Drawn for real, as the glyphs' own boxes may hold a blank
// column or row that a caption can overhang without harm.
QRect drawnInk(const QFont &font, const QString &caption, const QSize &box, int flags)
{
    const int margin = QFontMetrics(font).height() + 2;
    QImage image(box + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(margin, margin), box), flags | Qt::TextSingleLine | Qt::TextDontClip, caption);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != qRgb(255, 255, 255))
                ink |= QRect(x - margin, y - margin, 1, 1);
    }
    return ink;
}

// From the leftmost to the rightmost column that the line takes, its ink
// and its advance together, measured from where the line starts.
int extent(const QFont &font, const QString &caption, const QRect &ink)
{
    const int advance = QFontMetrics(font).horizontalAdvance(caption);
    if (ink.isEmpty())
        return advance;
    return std::max(advance, ink.right() + 1) - std::min(0, ink.left());
}

bool fits(const QFont &font, const QString &caption, int width)
{
    // The glyphs' boxes hold their ink: a caption that fits by them needs
    // no drawing to tell.
    if (extent(font, caption, QFontMetrics(font).tightBoundingRect(caption)) <= width)
        return true;
    const QSize box(QFontMetrics(font).horizontalAdvance(caption), QFontMetrics(font).height());
    return extent(font, caption, drawnInk(font, caption, box, Qt::AlignLeft | Qt::AlignTop)) <= width;
}

QFont spaced(const QFont &font, int steps)
{
    QFont result = font;
    result.setLetterSpacing(QFont::AbsoluteSpacing, -qreal(steps) / spacingSteps);
    return result;
}

}  // namespace

QFont captionFitFont(const QFont &font, const QString &caption, int width)
{
    if (fits(font, caption, width))
        return font;
    // The line narrows as its letters close up: the least tightening that
    // fits lies between none and the tightest.
    int fitting = tightestSpacing * spacingSteps;
    int tooWide = 0;
    while (fitting - tooWide > 1) {
        const int middle = (fitting + tooWide) / 2;
        (fits(spaced(font, middle), caption, width) ? fitting : tooWide) = middle;
    }
    return spaced(font, fitting);
}

int captionFitShift(const QFont &font, const QString &caption, int height)
{
    const QFontMetrics metrics(font);
    const QRect glyphs = metrics.tightBoundingRect(caption);
    // A line centred in the box has its baseline about here; with a pixel
    // to spare above and below, the glyphs' boxes tell without drawing.
    const int baseline = (height - metrics.height()) / 2 + metrics.ascent();
    if (glyphs.isEmpty() || (baseline + glyphs.top() >= 1 && baseline + glyphs.bottom() <= height - 2))
        return 0;
    const QRect ink = drawnInk(font, caption, QSize(metrics.horizontalAdvance(caption), height), Qt::AlignLeft | Qt::AlignVCenter);
    if (ink.isEmpty() || ink.height() > height)
        return 0;
    if (ink.top() < 0)
        return -ink.top();
    if (ink.bottom() >= height)
        return height - 1 - ink.bottom();
    return 0;
}

}  // namespace vcl
