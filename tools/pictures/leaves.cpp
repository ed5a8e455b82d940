/*
 * Describes a leaf by one function giving the radius in each direction from the stalk, which
 * serves the outline, the length of the veins and the estimate of leaf area alike. A leaf is built
 * upright around the origin, turned and moved into place, then painted in layers from shadow to
 * edge, each partly covering the one before. Shadow and shading are computed in picture
 * coordinates, so the light stays put however a leaf is turned. The carpet repeats this with
 * random variations, and the order of its random draws determines the picture.
 */
#include "leaves.h"

#include <QLinearGradient>
#include <QTransform>

#include <cmath>
#include <numbers>
#include <vector>

namespace pictures {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int outlinePoints = 480;

// The lobe envelope, the cuts between lobes, the teeth along the edge and
// the notch at the stalk, as a radius for u in [-1, 1] (0 = tip, ±1 = stalk).
double outlineRadius(const LeafShape &shape, double u)
{
    // Both halves mirror each other. For vineLeaf the factors give 1 at the tip and 0.7 × 0.6 ×
    // 0.15 = 0.063 at the stalk.
    const double side = std::abs(u);
    // The tip lobe is the longest, the lobes beside the stalk the shortest.
    const double envelope = 1.0 - shape.taper * (1.0 - std::pow(std::cos(pi * side / 2.0), 2.0));
    // Whole numbers are cuts and halves are lobe tips: five lobes run from 2.5 at the tip to 5 at
    // the stalk. An odd lobe count is what puts a lobe, not a cut, at the tip.
    const double phase = (std::pow(side, shape.lobeSpread) + 1.0) / 2.0 * shape.lobes;
    const double cut = std::pow(std::abs(std::cos(pi * phase)), shape.cutSharpness);
    const double toothPhase = phase * shape.teethPerLobe;
    // A sawtooth that climbs slowly and drops at once; with no teeth per lobe it stays 0.
    const double tooth = std::pow(toothPhase - std::floor(toothPhase), 1.5);
    // A narrow bell around the stalk, down to 0.37 at side 0.88 and practically nothing at the
    // tip.
    const double notch = std::exp(-std::pow((1.0 - side) / 0.12, 2.0));
    return envelope * (1.0 - shape.lobeDepth * cut) * (1.0 + shape.toothDepth * tooth) * (1.0 - shape.baseNotch * notch);
}

// Directions (u values) of the lobe tips, for the veins.
std::vector<double> lobeTips(const LeafShape &shape)
{
    std::vector<double> tips;
    for (int lobe = 0; lobe < shape.lobes; ++lobe) {
        // Inverts the warp in outlineRadius. Five lobes give -0.8, -0.4, 0, 0.4 and 0.8; with a
        // lobeSpread of 0.85, 0.4 becomes about 0.34. The sign is put back afterwards because a
        // negative base with a fractional power gives NaN.
        const double warped = (lobe + 0.5) * 2.0 / shape.lobes - 1.0;
        tips.push_back(std::copysign(std::pow(std::abs(warped), 1.0 / shape.lobeSpread), warped));
    }
    return tips;
}

QPointF polar(double u, double radius, double length = 1.0)
{
    const double angle = u * pi;
    // u = 0 points up and u = 0.5 right; the stretch affects y only.
    return {radius * std::sin(angle), -radius * length * std::cos(angle)};
}

QTransform placement(const LeafPlacement &leaf)
{
    QTransform transform;
    // Qt applies the later call to the points first, so the leaf turns about its stalk before it
    // is moved.
    transform.translate(leaf.stalk.x(), leaf.stalk.y());
    transform.rotate(leaf.angle);
    return transform;
}

void paintShadow(QPainter &painter, const QPainterPath &blade, double radius)
{
    const double offset = radius * 0.08;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    // Two faint copies at different distances overlap into a shadow that is darker near the leaf.
    painter.drawPath(blade.translated(offset * 1.6, offset * 2.2));
    painter.drawPath(blade.translated(offset, offset * 1.4));
}

void paintBlade(QPainter &painter, const QPainterPath &blade, const LeafPlacement &leaf)
{
    const QPointF reach(leaf.radius * 0.8, leaf.radius * 0.8);
    QLinearGradient light(leaf.stalk - reach, leaf.stalk + reach);
    light.setColorAt(0.0, leaf.colour.lighter(135));
    light.setColorAt(0.5, leaf.colour);
    light.setColorAt(1.0, leaf.colour.darker(150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(blade);
}

// The half right of the midrib a little darker, as if the blade were folded.
void paintFold(QPainter &painter, const LeafPlacement &leaf, const QPainterPath &blade)
{
    QPainterPath half;
    // The right half in the leaf's own frame, large enough to be trimmed by the blade alone.
    half.addRect(QRectF(0, -2 * leaf.radius, 2 * leaf.radius, 4 * leaf.radius));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawPath(placement(leaf).map(half).intersected(blade));
}

void paintStalk(QPainter &painter, const LeafPlacement &leaf)
{
    const QTransform transform = placement(leaf);
    painter.setPen(QPen(leaf.colour.darker(130), leaf.radius * 0.06, Qt::SolidLine, Qt::RoundCap));
    // Runs away from the tip and is painted before the blade, which hides its upper end where the
    // two meet.
    painter.drawLine(transform.map(QPointF(0, 0)), transform.map(QPointF(0, leaf.radius * 0.45)));
}

void paintVeins(QPainter &painter, const LeafShape &shape, const LeafPlacement &leaf, const QPainterPath &blade)
{
    const QTransform transform = placement(leaf);
    QColor vein = leaf.colour.lighter(150);
    painter.save();
    // Intersecting respects a clip the caller has set; restore() brings that one back.
    painter.setClipPath(blade, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    for (double u : lobeTips(shape)) {
        // Veins stop at 85% of the way to the edge of their lobe.
        const double length = 0.85 * leaf.radius * outlineRadius(shape, u);
        const bool midrib = std::abs(u) < 1e-9;
        vein.setAlpha(midrib ? 170 : 100);
        painter.setPen(QPen(vein, leaf.radius * (midrib ? 0.045 : 0.03), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(transform.map(QPointF(0, 0)), transform.map(polar(u, length, shape.length)));
    }
    painter.restore();
}

void paintEdge(QPainter &painter, const QPainterPath &blade, const LeafPlacement &leaf)
{
    painter.setPen(QPen(leaf.colour.darker(190), qMax(0.6, leaf.radius * 0.02)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(blade);
}

double outlineArea(const LeafShape &shape, double radius)
{
    double sum = 0.0;
    for (int i = 0; i < outlinePoints; ++i) {
        const double r = radius * outlineRadius(shape, -1.0 + 2.0 * (i + 0.5) / outlinePoints);
        sum += r * r;
    }
    // Polar area, half the sum of r² times the angle step: a constant radius of 1 gives π.
    // Stretching along one axis scales the area by the same factor.
    return 0.5 * sum * (2.0 * pi / outlinePoints) * shape.length;
}

}  // namespace

QPainterPath leafOutline(const LeafShape &shape, double radius)
{
    QPainterPath path;
    // Includes both ends, u = -1 and u = 1, which meet at the stalk.
    for (int i = 0; i <= outlinePoints; ++i) {
        const double u = -1.0 + 2.0 * i / outlinePoints;
        const QPointF point = polar(u, radius * outlineRadius(shape, u), shape.length);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void paintLeaf(QPainter &painter, const LeafShape &shape, const LeafPlacement &leaf)
{
    const QPainterPath blade = placement(leaf).map(leafOutline(shape, leaf.radius));
    // The layers change pen, brush and render hint; the caller gets its own back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintShadow(painter, blade, leaf.radius);
    paintStalk(painter, leaf);
    paintBlade(painter, blade, leaf);
    paintFold(painter, leaf, blade);
    paintVeins(painter, shape, leaf, blade);
    paintEdge(painter, blade, leaf);
    painter.restore();
}

void paintLeafCarpet(QPainter &painter, const QRect &area, const LeafCarpet &carpet, Random &random)
{
    painter.fillRect(area, carpet.ground);
    const double meanRadius = (carpet.minRadius + carpet.maxRadius) / 2.0;
    // Stalks may lie outside the area, so leaves also grow in from beyond the edges.
    const QRectF spread = QRectF(area).adjusted(-meanRadius, -meanRadius, meanRadius, meanRadius);
    const double leafArea = outlineArea(carpet.shape, meanRadius);
    // Based on the mean radius and the unvaried shape, so the coverage is approximate; overlaps
    // are not deducted.
    const int count = int(carpet.coverage * spread.width() * spread.height() / leafArea);
    for (int i = 0; i < count; ++i) {
        LeafShape shape = carpet.shape;
        // Each draw moves the generator on, so adding, removing or reordering one changes every
        // later leaf.
        shape.lobeDepth *= random.between(0.8, 1.2);
        shape.length *= random.between(0.95, 1.25);
        LeafPlacement leaf;
        // Braces guarantee that x is drawn before y; the arguments of an ordinary call would have
        // no fixed order.
        leaf.stalk = {random.between(spread.left(), spread.right()), random.between(spread.top(), spread.bottom())};
        leaf.radius = random.between(carpet.minRadius, carpet.maxRadius);
        leaf.angle = random.between(-180.0, 180.0);
        leaf.colour = carpet.colour(random);
        paintLeaf(painter, shape, leaf);
    }
}

}  // namespace pictures
