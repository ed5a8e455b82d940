/*
 * Paints a one-line caption and keeps the widget sized to it. A new caption or font goes through
 * textChanged, which drops the old measurement and fit. A polished label is then measured at once;
 * another waits for its polish event or a call of MeasureText. The fitted font is worked out in
 * the first paint after a change and kept until the text, font or size changes again.
 */
#include "Label.h"

#include <QFontMetrics>
#include <QPainter>

#include "vcl/AccessibleControl.h"
#include "vcl/CaptionFit.h"
#include "vcl/ClassicLook.h"

namespace vcl {

TLabel::TLabel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Gives the label its line height from the start, before a caption or font is set.
    textChanged();
}

void TLabel::SetCaption(const QString &caption)
{
    m_caption = caption;
    textChanged();
}

void TLabel::SetFont(const TFont &font)
{
    m_font = font;
    setFont(toQFont(font));
    textChanged();
}

void TLabel::textChanged()
{
    // Cleared before MeasureText is called, which would otherwise return at once and leave the old
    // width.
    m_measured = false;
    // Dropped here as well as in resizeEvent, because a new caption of the same width causes no
    // resize.
    m_fitted.reset();
    // Polished once only: after that, measuring cannot wait for it.
    if (testAttribute(Qt::WA_WState_Polished))
        MeasureText();
    else
        resize(0, cellHeight(m_font));
    update();
}

bool TLabel::MeasureText()
{
    if (m_measured)
        return false;
    m_measured = true;
    resize(QFontMetrics(toQFont(m_font)).horizontalAdvance(m_caption), cellHeight(m_font));
    return true;
}

bool TLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        MeasureText();
    return QWidget::event(event);
}

void TLabel::resizeEvent(QResizeEvent *event)
{
    // The font was fitted to the old width and the shift to the old height.
    m_fitted.reset();
    QWidget::resizeEvent(event);
}

// The label keeps the width its font gives the caption and the classic
// line height; the caption is fitted inside them.
void TLabel::paintEvent(QPaintEvent *)
{
    if (!m_fitted) {
        // The font is found first, since the shift is computed from it.
        const QFont fitted = captionFitFont(font(), m_caption, width());
        m_fitted = FittedCaption{fitted, captionFitShift(fitted, m_caption, height())};
    }
    QPainter painter(this);
    // The widget is marked as painting itself opaque, so the whole area must be filled here or old
    // pixels would remain.
    painter.fillRect(rect(), systemColor(SystemColor::ButtonFace));
    painter.setPen(systemColor(SystemColor::WindowText));
    painter.setFont(m_fitted->font);
    // Not clipped to the line's box, which a shifted line leaves: the
    // label's own bounds clip it as they always did.
    painter.drawText(rect().translated(0, m_fitted->shift), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     m_caption);
}

bool measureWaitingLabels(const QWidget &parent)
{
    bool measured = false;
    // The call stands left of the ||, so it runs for each label; the other way round, the first
    // label measured would stop the rest from being measured.
    for (TLabel *label : parent.findChildren<TLabel *>())
        measured = label->MeasureText() || measured;
    return measured;
}

const TLabel *labelFor(const QWidget *control)
{
    // Searches the control's whole window, and the first match wins. A label whose control was
    // deleted holds null and matches nothing.
    for (const TLabel *label : control->window()->findChildren<TLabel *>())
        if (label->FocusControl == control)
            return label;
    return nullptr;
}

namespace {

class AccessibleLabel : public AccessibleControl {
public:
    explicit AccessibleLabel(TLabel *label) : AccessibleControl(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? spokenName(label(), label()->Caption()) : AccessibleControl::text(t);
    }

    // The control it stands for.
    AccessibleRelations relations(QAccessible::Relation match) const override
    {
        AccessibleRelations relations = AccessibleControl::relations(match);
        // The other end of the Label relation that a meter reports, added only when the caller's
        // flags ask for it.
        if ((match & QAccessible::Labelled) && label()->FocusControl)
            relations.append({QAccessible::queryAccessibleInterface(label()->FocusControl), QAccessible::Labelled});
        return relations;
    }

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }
};

QWidget *makeLabel(const ControlBuild &build, QWidget *parent)
{
    const Properties &properties = build.properties();
    // Refused outright, as a given size would be lost at the next measuring.
    if (properties.contains(u"Width") || properties.contains(u"Height"))
        build.fail(QStringLiteral("a label sizes itself to its text"));
    auto *label = new TLabel(parent);
    label->SetFont(build.font());
    label->SetCaption(properties.text(u"Caption"));
    build.bindTo(u"FocusControl", [label](QWidget *control) { label->FocusControl = control; });
    build.place(label, false);
    return label;
}

}  // namespace

ControlKind labelKind()
{
    return {"TLabel",
            {{"Caption", ValueType::Text}, {"Font", ValueType::Font}, {"FocusControl", ValueType::Control}},
            &TLabel::staticMetaObject,
            makeLabel,
            describedBy<AccessibleLabel, TLabel>};
}

}  // namespace vcl
