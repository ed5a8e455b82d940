#include "Accessible.h"

#include <QAccessibleWidget>
#include <QMessageBox>

#include "Controls.h"
#include "Form.h"
#include "Gauge.h"

namespace vcl {

bool InDisabledWindow(const QWidget *widget)
{
    const auto *form = qobject_cast<const TForm *>(widget->window());
    return form && !form->Enabled();
}

namespace {

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// Every control reports itself as not sensitive while its window is disabled.
class Control : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (InDisabledWindow(widget()))
            state.disabled = true;
        return state;
    }
};

class Window : public Control {
public:
    explicit Window(TForm *form) : Control(form, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        // A fixed-size box is a dialog; a sizeable window stays a frame even
        // when it is shown modally over the main one.
        return form()->minimumSize() == form()->maximumSize() ? QAccessible::Dialog : QAccessible::Window;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = Control::state();
        state.modal = form()->Modal();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? form()->windowTitle() : Control::text(t);
    }

private:
    TForm *form() const { return static_cast<TForm *>(widget()); }
};

// A message box: an alert with its title and what it says. It is only ever
// shown modally, and says so.
class Box : public QAccessibleWidget {
public:
    explicit Box(QMessageBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = box()->isModal();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return box()->windowTitle();
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }

private:
    QMessageBox *box() const { return static_cast<QMessageBox *>(widget()); }
};

class Label : public Control {
public:
    explicit Label(TLabel *label) : Control(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<TLabel *>(widget())->Caption() : Control::text(t);
    }

    // The buttons that it labels.
    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = Control::relations(match);
        if (match & QAccessible::Labelled)
            for (TButton *button : widget()->window()->findChildren<TButton *>())
                if (button->LabelledBy == widget())
                    relations.append({QAccessible::queryAccessibleInterface(button), QAccessible::Labelled});
        return relations;
    }
};

class Button : public Control {
public:
    explicit Button(TButton *button) : Control(button, QAccessible::Button) { addControllingSignal(QStringLiteral("clicked(bool)")); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? button()->text() : Control::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The press is made after the client has had its answer: the bridge
    // answers once the action returns, and a press that opens a modal box
    // would keep a screen reader waiting until the box is closed. Refused,
    // when asked and when made, where the mouse and the keys cannot press:
    // a hidden button (an answered pair) or one in a disabled window.
    void doAction(const QString &action) override
    {
        if (action != pressAction() || !pressable(button()))
            return;
        TButton *pressed = button();
        QMetaObject::invokeMethod(pressed, [pressed] {
            if (pressable(pressed))
                pressed->click();
        }, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = Control::relations(match);
        if ((match & QAccessible::Label) && button()->LabelledBy)
            relations.append({QAccessible::queryAccessibleInterface(button()->LabelledBy), QAccessible::Label});
        return relations;
    }

private:
    TButton *button() const { return static_cast<TButton *>(widget()); }

    static bool pressable(const TButton *button)
    {
        return button->isVisible() && button->isEnabled() && !InDisabledWindow(button);
    }
};

class Meter : public Control, public QAccessibleValueInterface {
public:
    explicit Meter(TGauge *gauge) : Control(gauge, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this) : Control::interface_cast(type);
    }

    // The percentage written across the meter.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return QStringLiteral("%1%").arg(gauge()->Percent());
        return Control::text(t);
    }

    QVariant currentValue() const override { return gauge()->Percent(); }
    void setCurrentValue(const QVariant &) override {}  // only answers move it
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    TGauge *gauge() const { return static_cast<TGauge *>(widget()); }
};

class Image : public Control {
public:
    explicit Image(TImage *image) : Control(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<TImage *>(widget())->Hint : Control::text(t);
    }
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (className == QLatin1String("vcl::TLabel"))
        return new Label(static_cast<TLabel *>(object));
    if (className == QLatin1String("vcl::TButton"))
        return new Button(static_cast<TButton *>(object));
    if (className == QLatin1String("vcl::TGauge"))
        return new Meter(static_cast<TGauge *>(object));
    if (className == QLatin1String("vcl::TImage"))
        return new Image(static_cast<TImage *>(object));
    if (className == QLatin1String("vcl::TForm"))
        return new Window(static_cast<TForm *>(object));
    if (className == QLatin1String("QMessageBox"))
        return new Box(static_cast<QMessageBox *>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(describe);
}

}  // namespace vcl
