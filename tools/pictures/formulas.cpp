// The formula pictures of the fractions rules windows: black formulas on a
// flat pale blue ground, each filling its picture but for a small margin.
#include <QPainter>
#include <QTransform>

#include "effects.h"
#include "formula.h"
#include "math_kit.h"

namespace pictures::math {
namespace {

struct FormulaPicture {
    const char *file;
    QSize size;  // as stored; some windows show them stretched
    const char16_t *formula;
};

const FormulaPicture kFormulas[] = {
    {"rules-add-1.jpg", {296, 141}, u"a/c + b/c = (a + b)/c"},
    {"rules-add-2.jpg", {272, 104}, u"a/c + b/d = (ad + bc)/(cd)"},
    {"rules-add-3.jpg", {192, 99}, u"1 2/8 + 5/8 = 1 7/8"},
    {"rules-sub-1.jpg", {217, 100}, u"a/b − c/b = (a − c)/b"},
    {"rules-sub-2.jpg", {272, 104}, u"a/c − b/d = (ad − bc)/(cd)"},
    {"rules-sub-3.jpg", {195, 99}, u"1 3/4 − 2/4 = 1 1/4"},
    {"rules-mul-1.jpg", {195, 101}, u"a/b · c/d = (a · c)/(b · d)"},
    {"rules-mul-2.jpg", {166, 88}, u"a/b · C = (a · c)/b"},
    {"rules-mul-3.jpg", {353, 84}, u"1 1/2 · 3/4 = 3/2 · 3/4 = 9/8 = 1 1/8"},
    {"rules-div-1.jpg", {215, 100}, u"a/b ÷ c/d = (a · d)/(b · c)"},
    {"rules-div-2.jpg", {189, 88}, u"C ÷ a/b = C · b/a"},
    {"rules-div-3.jpg", {496, 84}, u"1/2 ÷ 1 1/4 = 1/2 ÷ 5/4 = 1/2 · 4/5 = 4/10 = 2/5"},
};

const QColor kBackground{214, 232, 248};

// How far the layout may bend to a picture's shape before the formula is
// simply scaled down and leaves a wider margin.
constexpr qreal kLeastSpacing = 0.9;
constexpr qreal kMostSpacing = 2.5;
constexpr qreal kMostBarGap = 34;
constexpr qreal kMostStretch = 1.2;  // of one direction against the other

QSizeF outlineSize(const QString &formula, const FormulaStyle &style)
{
    return formulaOutline(formula, style).boundingRect().size();
}

// Both measures grow linearly with the bar gap and the spacing, so two
// outlines tell how far to move each. Formulas too wide for their picture get
// airier fractions first; then the gaps between items take up the rest.
FormulaStyle styleFor(const QString &formula, qreal aspect)
{
    FormulaStyle style;
    const QSizeF usual = outlineSize(formula, style);
    const QSizeF airy = outlineSize(formula, {style.spacing, kMostBarGap});
    const qreal missingHeight = usual.width() / aspect - usual.height();
    if (missingHeight > 0 && airy.height() > usual.height())
        style.barGap += qMin(1.0, missingHeight / (airy.height() - usual.height())) * (kMostBarGap - style.barGap);

    const QSizeF spaced = outlineSize(formula, style);
    const qreal unspaced = outlineSize(formula, {0, style.barGap}).width();
    if (spaced.width() > unspaced)
        style.spacing = qBound(kLeastSpacing, (aspect * spaced.height() - unspaced) / (spaced.width() - unspaced), kMostSpacing);
    return style;
}

QImage drawFormula(const QString &formula, QSize size)
{
    const qreal margin = qMax(4.0, 0.07 * qMin(size.width(), size.height()));
    const QRectF target = QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin);
    const QPainterPath outline = formulaOutline(formula, styleFor(formula, target.width() / target.height()));

    const QRectF bounds = outline.boundingRect();
    qreal scaleX = target.width() / bounds.width();
    qreal scaleY = target.height() / bounds.height();
    scaleX = qMin(scaleX, kMostStretch * scaleY);
    scaleY = qMin(scaleY, kMostStretch * scaleX);
    QTransform fit;
    fit.translate(target.center().x(), target.center().y());
    fit.scale(scaleX, scaleY);
    fit.translate(-bounds.center().x(), -bounds.center().y());

    QImage image(size, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fit.map(outline), Qt::black);
    return image;
}

}  // namespace

void drawFormulaPictures(const QString &folder)
{
    for (const FormulaPicture &picture : kFormulas)
        saveJpeg(drawFormula(QString::fromUtf16(picture.formula), picture.size), folder, QString::fromLatin1(picture.file),
                 Detail::LineDrawing);
}

}  // namespace pictures::math
