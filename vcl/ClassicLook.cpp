/*
 * Keeps the classic colours as fixed values and uses them in two ways: for the palette of the Qt
 * style and for edges painted by hand, so that both match. systemColor is the common source and
 * holds no state. applyClassicLook works on the running application as a whole, while drawEdge
 * touches only the painter it is given.
 */
#include "ClassicLook.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>

namespace vcl {

QColor systemColor(SystemColor color)
{
    switch (color) {
    case SystemColor::ButtonFace:
        return QColor(212, 208, 200);
    case SystemColor::ButtonHighlight:
        return QColor(255, 255, 255);
    case SystemColor::ButtonShadow:
        return QColor(128, 128, 128);
    case SystemColor::DarkShadow:
        return QColor(64, 64, 64);
    case SystemColor::Window:
        return QColor(255, 255, 255);
    case SystemColor::WindowText:
        return QColor(0, 0, 0);
    }
    // Reached only by a value outside the enumeration, which gets an invalid QColor.
    return {};
}

void applyClassicLook()
{
    // The style goes in before the palette, since changing the style can reset the application's
    // colours. QApplication takes ownership of the style object.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    const QColor face = systemColor(SystemColor::ButtonFace);
    const QColor text = systemColor(SystemColor::WindowText);
    // Roles not set below keep what QPalette derives from the face colour. Each setColor call
    // names no group, so active, inactive and disabled widgets get the same colour.
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Light, systemColor(SystemColor::ButtonHighlight));
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Mid, systemColor(SystemColor::ButtonShadow));
    palette.setColor(QPalette::Dark, systemColor(SystemColor::ButtonShadow));
    palette.setColor(QPalette::Shadow, systemColor(SystemColor::DarkShadow));
    palette.setColor(QPalette::Base, systemColor(SystemColor::Window));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, systemColor(SystemColor::ButtonHighlight));
    QApplication::setPalette(palette);
}

void drawEdge(QPainter &painter, const QRect &rect, Edge edge)
{
    const QColor light = systemColor(SystemColor::ButtonHighlight);
    const QColor dark = systemColor(SystemColor::ButtonShadow);
    const QColor &topLeft = edge == Edge::Raised ? light : dark;
    const QColor &bottomRight = edge == Edge::Raised ? dark : light;
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    // QRect::bottom() is top + height - 1, so for top 0 and height 10 this fills row 9, still
    // inside rect. Drawn after the top and left lines, these two take the top-right and
    // bottom-left corner pixels.
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

}  // namespace vcl
