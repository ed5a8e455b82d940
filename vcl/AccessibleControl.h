// What the accessible side of every kind of control shares.
#pragma once

#include <QAccessibleWidget>

#include "Accessible.h"

namespace vcl {

using AccessibleRelations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// Reports itself as not sensitive while its window is disabled.
class AccessibleControl : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (inDisabledWindow(widget()))
            state.disabled = true;
        return state;
    }
};

// A name the window's code gives a control on purpose, to say what it means
// beyond its caption, stands in for the spoken form of the visible text.
inline QString spokenName(const QWidget *widget, const QString &visible)
{
    return widget->accessibleName().isEmpty() ? spokenText(visible) : widget->accessibleName();
}

}  // namespace vcl
