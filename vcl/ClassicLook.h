// The classic desktop look in one place: the system colours, the widget
// style and the 3-D edges that panels, bevels and frames draw.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace vcl {

enum class SystemColor { ButtonFace, ButtonHighlight, ButtonShadow, DarkShadow, Window, WindowText };

QColor systemColor(SystemColor color);

// Applies the classic style and palette to the whole application.
void applyClassicLook();

enum class Edge { Raised, Lowered };

// One pixel wide 3-D edge just inside rect: light top-left and dark
// bottom-right when raised, the other way round when lowered.
void drawEdge(QPainter &painter, const QRect &rect, Edge edge);

}  // namespace vcl
