// The kinds of control a window definition may name. Each kind is written
// once, in its own file under kinds/: its name as definitions write it, the
// keys it takes, how it is made from its entry and what assistive
// technology is told of it. Building a window looks the kind up here, and
// so does the accessibility bridge.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

#include "Classes.h"
#include "Definition.h"
#include "Fonts.h"

class QAccessibleInterface;

namespace vcl {

class TForm;

// A window whose controls are all made, their names bound and their tab
// order set: what settles the relations between them that its definition
// declares.
class BuiltWindow {
public:
    virtual ~BuiltWindow() = default;

    virtual TForm &window() const = 0;
    // Fails at the entry of `control`, one of the window's: the definition
    // leaves a relation open or declares one that cannot hold.
    [[noreturn]] virtual void fail(const QWidget *control, const QString &problem) const = 0;
};

// What making one control of a window from its entry may use: the entry,
// the window being built and the services of the one building it.
class ControlBuild {
public:
    virtual ~ControlBuild() = default;

    virtual const ControlDescription &entry() const = 0;
    const Properties &properties() const { return entry().properties; }
    // The window the control is made for, with its settings already applied.
    virtual TForm &window() const = 0;
    // The entry's font, checked; the window's where it names none.
    virtual TFont font() const = 0;
    // The click handler of the window's code named `name`, counted as bound.
    virtual TNotifyEvent handler(const QString &name) const = 0;
    // Moves `control` to the entry's place and, where `sized`, gives it the
    // entry's size, which the entry must then give.
    virtual void place(QWidget *control, bool sized) const = 0;
    // `control` covers the whole client area, behind the others.
    virtual void alignToClient(QWidget *control) const = 0;
    // Once every control of the window exists, hands `bind` the one the
    // entry's `key` (a key of type Control) names, which must be a `type`;
    // nothing where the entry leaves the key out. A name that no control
    // has is refused at this entry whether or not the kind binds it, and so
    // is a control of another kind: "`key` names no `what` of the window".
    virtual void bindTo(QStringView key, const QMetaObject &type, const QString &what, std::function<void(QWidget *)> bind) const = 0;
    // The same for a control of any kind.
    void bindTo(QStringView key, std::function<void(QWidget *)> bind) const
    {
        bindTo(key, QWidget::staticMetaObject, QStringLiteral("control"), std::move(bind));
    }
    // Where the entry has `key`, sets `field` to the control it names once
    // every control exists, which must be a `Control`. Whether the entry
    // has `key`.
    template <class Control>
    bool bindNamed(QStringView key, const QString &what, QPointer<Control> &field) const
    {
        if (!properties().contains(key))
            return false;
        bindTo(key, Control::staticMetaObject, what, [&field](QWidget *control) { field = static_cast<Control *>(control); });
        return true;
    }
    // Once the window is whole, names bound, hands it to `settle`, in the
    // order the entries are made.
    virtual void whenWhole(std::function<void(const BuiltWindow &)> settle) const = 0;
    // Fails at this entry: the definition does not fit the kind.
    [[noreturn]] virtual void fail(const QString &problem) const = 0;
};

// A kind of control, as its own file declares it.
struct ControlKind {
    QString name;  // as definitions write it: "TButton"
    // The keys it takes besides those every control takes, with their
    // types; every entry is checked against them before `make` runs, which
    // then reads each value through its typed accessor on Properties.
    Keys keys;
    // The class it makes, whose objects the accessibility bridge asks for.
    const QMetaObject *type;
    // Makes the control of the entry on `parent`, its keys and values
    // checked; the name, the tab order and the controls it holds are left
    // to the one building.
    QWidget *(*make)(const ControlBuild &build, QWidget *parent);
    // What assistive technology is told of one; null where the toolkit's
    // own description serves.
    QAccessibleInterface *(*accessible)(QObject *control) = nullptr;
};

// What assistive technology is told of `control`: an `Interface` made for
// it, for a kind whose accessible side is one class of its own.
template <class Interface, class Control>
QAccessibleInterface *describedBy(QObject *control)
{
    return new Interface(static_cast<Control *>(control));
}

// The kind definitions name `name`; null for none.
const ControlKind *kindNamed(const QString &name);
// The kind whose class is named `className`; null for none.
const ControlKind *kindOfClass(const QString &className);

}  // namespace vcl
