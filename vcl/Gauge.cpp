/*
 * Keeps a clamped progress value and paints it as a black-framed bar with its percentage on top. A
 * new percentage schedules a repaint and notifies assistive tools, while an unchanged one does
 * neither. The paint event draws nothing itself: it copies the picture that render builds.
 */
#include "Gauge.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

#include "ClassicLook.h"

namespace vcl {

TGauge::TGauge(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetFont(TFont{});
}

void TGauge::SetProgress(int value)
{
    const int before = Percent();
    m_progress = std::clamp(value, 0, 100);
    if (Percent() == before)
        return;
    update();
    QAccessibleValueChangeEvent changed(this, Percent());
    QAccessible::updateAccessibility(&changed);
}

void TGauge::SetFont(const TFont &font)
{
    setFont(toQFont(font));
    update();
}

QImage TGauge::render() const
{
    const int w = width();
    const int h = height();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QRect inner(1, 1, w - 2, h - 2);
    painter.fillRect(inner, Qt::white);
    // With w = 101 and 50 percent, bound is 50 and columns 1 to 49 turn black; at 100 percent the
    // fill is 99 wide, exactly the inner area.
    const int bound = (w - 1) * Percent() / 100;
    if (bound >= 1)
        painter.fillRect(QRect(1, 1, bound - 1, h - 2), Qt::black);

    // The text inverts whatever lies under it, so it reads on both parts.
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawText(inner, Qt::AlignCenter, QStringLiteral("%1%").arg(Percent()));
    return image;
}

void TGauge::paintEvent(QPaintEvent *)
{
    // Painted off screen and copied in one piece.
    QPainter(this).drawImage(0, 0, render());
}

}  // namespace vcl
