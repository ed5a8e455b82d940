// One parametrised leaf painter, shared by the leaf background, the title
// pictures, the tall leaf picture and the program icon.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRect>

#include <functional>

#include "random.h"

namespace pictures {

// The outline of a palmate leaf (vine, ivy, maple), lobes radiating from the
// point where the stalk meets the blade.
struct LeafShape {
    int lobes = 5;
    double lobeDepth = 0.3;     // how far the cuts between lobes reach in, share of the radius
    double cutSharpness = 1.0;  // 1 gives pointed lobes and round cuts, higher gives round lobes
    int teethPerLobe = 0;
    double toothDepth = 0.0;  // share of the radius
    double baseNotch = 0.6;   // how deep the cut at the stalk is
    double length = 1.0;      // stretch along the midrib
    double lobeSpread = 1.0;  // below 1 gathers the lobes towards the tip
    double taper = 0.58;      // how much shorter the lobes beside the stalk are than the tip
};

// A vine leaf: five broad, finely toothed lobes and a deep cut at the stalk.
inline constexpr LeafShape vineLeaf{.lobes = 5,
                                    .lobeDepth = 0.4,
                                    .cutSharpness = 2.0,
                                    .teethPerLobe = 4,
                                    .toothDepth = 0.06,
                                    .baseNotch = 0.85,
                                    .lobeSpread = 0.85,
                                    .taper = 0.3};

// Where and how one leaf lies; `angle` in degrees turns the tip clockwise from up.
struct LeafPlacement {
    QPointF stalk;
    double radius = 1.0;
    double angle = 0.0;
    QColor colour;
};

// The outline around the origin with the tip towards -y.
QPainterPath leafOutline(const LeafShape &shape, double radius);

// Shadow, shaded blade, veins and edge of one leaf, lit from the top left.
void paintLeaf(QPainter &painter, const LeafShape &shape, const LeafPlacement &leaf);

// Many leaves strewn over `area` and past its edges, so nothing of the
// ground shows through.
struct LeafCarpet {
    LeafShape shape;
    double minRadius = 20.0;
    double maxRadius = 40.0;
    double coverage = 3.0;  // total leaf area over picture area
    QColor ground;
    std::function<QColor(Random &)> colour;
};

void paintLeafCarpet(QPainter &painter, const QRect &area, const LeafCarpet &carpet, Random &random);

}  // namespace pictures
