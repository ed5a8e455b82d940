/*
 * Holds a score between two bounds, paints it as a bar and describes it to assistive technology.
 * Each change of the score goes through storeProgress, which repaints, notifies and emits the
 * signal; the setters of the bounds use it too. The painted text, the accessible text and the
 * spoken reading all take their figure from Percent, so they agree.
 */
#include "Gauge.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

#include "Bevel.h"
#include "Label.h"
#include "vcl/AccessibleControl.h"
#include "vcl/ClassicLook.h"

namespace vcl {

TGauge::TGauge(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Each paint covers the whole widget with the rendered image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetFont(TFont{});
}

void TGauge::SetMinValue(int value)
{
    // Checked before anything is stored, so a refused call changes nothing. Equal bounds pass. To
    // go from 0..100 to 200..300, the upper bound must be raised first.
    if (value > m_maxValue)
        throw EInvalidOperation("a meter's lower bound above its upper one");
    m_minValue = value;
    storeProgress(std::max(m_progress, value));
    // Needed even when the progress stays put: the percentage shifts with the bounds, and
    // storeProgress repaints only for a changed progress.
    update();
}

void TGauge::SetMaxValue(int value)
{
    if (value < m_minValue)
        throw EInvalidOperation("a meter's upper bound below its lower one");
    m_maxValue = value;
    storeProgress(std::min(m_progress, value));
    update();
}

void TGauge::SetProgress(int value)
{
    storeProgress(std::clamp(value, m_minValue, m_maxValue));
}

void TGauge::storeProgress(int progress)
{
    // An unchanged value ends here, with no event and no signal.
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
    // Sent after the new value is stored, so a client that asks back at once reads the new one.
    QAccessibleValueChangeEvent changed(this, m_progress);
    QAccessible::updateAccessibility(&changed);
    emit progressChanged(m_progress);
}

int TGauge::Percent() const
{
    // Widened before subtracting, since the distance between two ints can overflow an int. With
    // bounds 0 and 30, a progress of 20 gives 2000 / 30 = 66.
    const qint64 range = qint64(m_maxValue) - m_minValue;
    return range == 0 ? 0 : int((qint64(m_progress) - m_minValue) * 100 / range);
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
    // At width 101 and 50 percent the bound is 50, and columns 1 to 49 are filled. At 100 percent
    // the bar is w - 2 wide, just the inside of the border.
    const int bound = (w - 1) * Percent() / 100;
    if (bound >= 1)
        painter.fillRect(QRect(1, 1, bound - 1, h - 2), Qt::black);

    // The text inverts whatever lies under it, so it reads on both parts.
    painter.setFont(font());
    painter.setPen(Qt::white);
    // Set only after the fills, which must go down as plain colours. A white pen in this mode
    // turns white to black and black to white.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawText(inner, Qt::AlignCenter, QStringLiteral("%1%").arg(Percent()));
    return image;
}

void TGauge::paintEvent(QPaintEvent *)
{
    // Painted off screen and copied in one piece.
    QPainter(this).drawImage(0, 0, render());
}

namespace {

class AccessibleMeter : public AccessibleControl, public QAccessibleValueInterface {
public:
    explicit AccessibleMeter(TGauge *gauge) : AccessibleControl(gauge, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The value interface is the second base class, so the cast must come before the pointer
        // becomes void *; a bare this would have the wrong address.
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                                   : AccessibleControl::interface_cast(type);
    }

    // Named by its label, so that a screen reader says the label and then
    // the value; without one, by the percentage written across it.
    QString text(QAccessible::Text t) const override
    {
        const TLabel *label = labelFor(gauge());
        if (t == QAccessible::Name && label)
            return spokenName(label, label->Caption());
        if (t == QAccessible::Name || t == QAccessible::Value)
            return QStringLiteral("%1%").arg(gauge()->Percent());
        return AccessibleControl::text(t);
    }

    QAccessibleInterface *parent() const override
    {
        // Answers with the bevel that lists this meter as its child, so that both directions of
        // the accessible tree agree.
        const TBevel *panel = framingBevel(gauge());
        return panel ? QAccessible::queryAccessibleInterface(const_cast<TBevel *>(panel)) : AccessibleControl::parent();
    }

    AccessibleRelations relations(QAccessible::Relation match) const override
    {
        AccessibleRelations relations = AccessibleControl::relations(match);
        if (const TLabel *label = labelFor(gauge()); label && (match & QAccessible::Label))
            relations.append({QAccessible::queryAccessibleInterface(const_cast<TLabel *>(label)), QAccessible::Label});
        return relations;
    }

    QVariant currentValue() const override { return gauge()->Progress(); }
    void setCurrentValue(const QVariant &) override {}  // only answers move it
    QVariant maximumValue() const override { return gauge()->MaxValue(); }
    QVariant minimumValue() const override { return gauge()->MinValue(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    TGauge *gauge() const { return static_cast<TGauge *>(widget()); }
};

QWidget *makeGauge(const ControlBuild &build, QWidget *parent)
{
    auto *gauge = new TGauge(parent);
    gauge->SetFont(build.font());
    // A definition has no entry for the bounds, so the value is clamped into the initial 0 to 100.
    gauge->SetProgress(build.properties().integer(u"Progress"));
    build.place(gauge, true);
    return gauge;
}

}  // namespace

QString spokenReading(const TGauge &meter)
{
    // The percentage as it is written across the meter, put into words.
    const QString value = spokenText(QStringLiteral("%1%").arg(meter.Percent()));
    // Without a label the percentage is read alone, with no comma before it.
    const TLabel *label = labelFor(&meter);
    return label ? spokenName(label, label->Caption()) + QStringLiteral(", ") + value : value;
}

ControlKind gaugeKind()
{
    return {"TGauge",
            {{"Progress", ValueType::Integer}, {"Font", ValueType::Font}},
            &TGauge::staticMetaObject,
            makeGauge,
            describedBy<AccessibleMeter, TGauge>};
}

}  // namespace vcl
