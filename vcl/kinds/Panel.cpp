/*
 * Builds a panel from its definition and paints it. The factory turns two bevel names into values,
 * stores them in the widget and places it; painting reads only those stored values, filling the
 * face first and then drawing the bevels over it from the outside in.
 */
#include "Panel.h"

#include <QPainter>

#include "vcl/ClassicLook.h"

namespace vcl {

TPanel::TPanel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetBevels(Bevel outer, Bevel inner)
{
    m_outer = outer;
    m_inner = inner;
    // Only schedules a repaint, so the new bevels appear once control returns to the event loop.
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), systemColor(SystemColor::ButtonFace));
    QRect edge = rect();
    for (Bevel bevel : {m_outer, m_inner}) {
        if (bevel == Bevel::None)
            continue;
        drawEdge(painter, edge, bevel == Bevel::Raised ? Edge::Raised : Edge::Lowered);
        // Reached only after a bevel is drawn, so None takes up no room: with two bevels on a 100
        // by 50 panel the inner one gets 98 by 48 at (1, 1), but with no outer bevel it gets the
        // full rectangle.
        edge.adjust(1, 1, -1, -1);
    }
}

namespace {

// The match is case-sensitive. An unknown name also yields None, so only the flag tells it from a
// real "None".
TPanel::Bevel bevelNamed(const QString &name, bool *known)
{
    *known = true;
    if (name == QLatin1String("None"))
        return TPanel::Bevel::None;
    if (name == QLatin1String("Lowered"))
        return TPanel::Bevel::Lowered;
    if (name == QLatin1String("Raised"))
        return TPanel::Bevel::Raised;
    *known = false;
    return TPanel::Bevel::None;
}

QWidget *makePanel(const ControlBuild &build, QWidget *parent)
{
    const Properties &properties = build.properties();
    auto *panel = new TPanel(parent);
    bool outerKnown = false;
    bool innerKnown = false;
    // A definition that leaves out both names gets the same bevels as a newly constructed panel.
    const auto outer = bevelNamed(properties.text(u"BevelOuter", QStringLiteral("Raised")), &outerKnown);
    const auto inner = bevelNamed(properties.text(u"BevelInner", QStringLiteral("None")), &innerKnown);
    if (!outerKnown || !innerKnown)
        build.fail(QStringLiteral("unknown bevel"));
    panel->SetBevels(outer, inner);
    build.place(panel, true);
    return panel;
}

}  // namespace

ControlKind panelKind()
{
    return {"TPanel",
            {{"BevelOuter", ValueType::Text},
             {"BevelInner", ValueType::Text},
             {"TabOrder", ValueType::Integer},
             {"Controls", ValueType::Controls}},
            &TPanel::staticMetaObject,
            makePanel};
}

}  // namespace vcl
