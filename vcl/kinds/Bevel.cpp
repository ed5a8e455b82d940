#include "Bevel.h"

#include <QPainter>

#include "Gauge.h"
#include "vcl/AccessibleControl.h"
#include "vcl/ClassicLook.h"

namespace vcl {

TBevel::TBevel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawEdge(painter, rect(), Edge::Lowered);
}

const TBevel *framingBevel(const TGauge *meter)
{
    for (const TBevel *bevel : meter->window()->findChildren<TBevel *>())
        if (bevel->Holds == meter)
            return bevel;
    return nullptr;
}

namespace {

// A bevel holding a meter, as its definition says, is the window's status
// bar, with the meter inside: a screen reader reads it on demand, with
// what the meter is described by, and does not break into what it says to
// tell each change of the score, which the message of an answer tells.
class StatusBar : public AccessibleControl {
public:
    explicit StatusBar(TBevel *bevel) : AccessibleControl(bevel, QAccessible::Client) {}

    QAccessible::Role role() const override { return meter() ? QAccessible::StatusBar : AccessibleControl::role(); }
    // Named by what its meter is described by (whatever the window's code
    // says the score stands for), read with the score.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && meter() ? meter()->accessibleDescription() : AccessibleControl::text(t);
    }
    int childCount() const override { return meter() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && meter() ? QAccessible::queryAccessibleInterface(meter()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return child && meter() && child->object() == meter() ? 0 : -1; }

private:
    TGauge *meter() const { return static_cast<TBevel *>(widget())->Holds; }
};

QWidget *makeBevel(const ControlBuild &build, QWidget *parent)
{
    auto *bevel = new TBevel(parent);
    build.place(bevel, true);
    build.bindNamed(u"Holds", QStringLiteral("meter"), bevel->Holds);
    return bevel;
}

}  // namespace

ControlKind bevelKind()
{
    return {"TBevel", {{"Holds", ValueType::Control}}, &TBevel::staticMetaObject, makeBevel, describedBy<StatusBar, TBevel>};
}

}  // namespace vcl
