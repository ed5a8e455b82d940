#include "Accessible.h"

#include <QMessageBox>

#include <algorithm>
#include <utility>

#include "AccessibleControl.h"
#include "ControlKinds.h"
#include "Controls.h"
#include "Form.h"

namespace vcl {

bool inDisabledWindow(const QWidget *widget)
{
    const auto *form = qobject_cast<const TForm *>(widget->window());
    return form && !form->Enabled();
}

namespace {

SpokenForm &spokenForm()
{
    static SpokenForm given;
    return given;
}

}  // namespace

void setSpokenForm(SpokenForm spoken)
{
    spokenForm() = std::move(spoken);
}

QString spokenText(const QString &visible)
{
    return spokenForm() ? spokenForm()(visible) : visible;
}

QString joinSentences(const QStringList &parts)
{
    QString joined;
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += QLatin1Char(' ');
        joined += part;
        if (!QStringLiteral(".!?").contains(part.back()))
            joined += QLatin1Char('.');
    }
    return joined;
}

namespace {

bool isDialog(const TForm *window)
{
    return window->BorderStyle() == bsDialog;
}

// The labels of a window in reading order: by rows, then from the left.
QList<const TLabel *> labelsInReadingOrder(const QWidget *window)
{
    QList<const TLabel *> labels;
    for (const TLabel *label : window->findChildren<TLabel *>())
        if (label->isVisibleTo(window))
            labels << label;
    std::sort(labels.begin(), labels.end(), [window](const TLabel *a, const TLabel *b) {
        const QPoint pa = a->mapTo(window, QPoint()), pb = b->mapTo(window, QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return labels;
}

class Window : public AccessibleControl {
public:
    explicit Window(TForm *form) : AccessibleControl(form, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        // A dialog box as its definition says; a sizeable window stays a
        // frame even when it is shown modally over the main one.
        return isDialog(form()) ? QAccessible::Dialog : QAccessible::Window;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleControl::state();
        state.modal = form()->Modal();
        return state;
    }

    // A dialog box is named by its title and all that its labels say, which
    // a screen reader would otherwise leave out where a label is short. A
    // window where nothing takes the focus is described by its pictures.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!isDialog(form()))
                return spokenText(form()->windowTitle());
            QStringList parts{spokenText(form()->windowTitle())};
            for (const TLabel *label : labelsInReadingOrder(form()))
                parts << spokenName(label, label->Caption());
            return joinSentences(parts);
        }
        if (t == QAccessible::Description && form()->TabOrder().empty()) {
            QStringList pictures;
            for (const TImage *image : form()->Content()->findChildren<TImage *>())
                if (!form()->ClientAligned(image))
                    pictures << image->Hint << image->accessibleDescription();
            return joinSentences(pictures);
        }
        return AccessibleControl::text(t);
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
        if (t == QAccessible::Value) {
            const auto *label = box()->findChild<QWidget *>(QStringLiteral("qt_msgbox_label"));
            return label ? spokenName(label, box()->text()) : spokenText(box()->text());
        }
        return QAccessibleWidget::text(t);
    }

private:
    QMessageBox *box() const { return static_cast<QMessageBox *>(widget()); }
};

// The controls of a window, those a panel holds left to it.
class Content : public QAccessibleWidget {
public:
    explicit Content(QWidget *content) : QAccessibleWidget(content, QAccessible::Client) {}

    int childCount() const override { return int(controls().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = controls();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(controls().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> controls() const
    {
        QList<QWidget *> all;
        for (QWidget *control : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const auto *meter = qobject_cast<TGauge *>(control);
            if (!control->isWindow() && !(meter && framingBevel(meter)))
                all << control;
        }
        return all;
    }
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (const ControlKind *kind = kindOfClass(className))
        return kind->accessible ? kind->accessible(object) : nullptr;
    if (className == QLatin1String("vcl::TForm"))
        return new Window(static_cast<TForm *>(object));
    if (className == QLatin1String("QMessageBox"))
        return new Box(static_cast<QMessageBox *>(object));
    if (auto *widget = qobject_cast<QWidget *>(object); widget && className == QLatin1String("QWidget")) {
        const auto *form = qobject_cast<const TForm *>(widget->window());
        if (form && form->Content() == widget)
            return new Content(widget);
    }
    return nullptr;
}

void holdBackFocus(QAccessibleEvent *event);

// The handler that was there before ours, if any (a test's, which listens
// in place of a platform's bridge).
QAccessible::UpdateHandler handlerBefore = nullptr;

// Passes an event on to the handler before ours or the platform's bridge.
void deliver(QAccessibleEvent *event)
{
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(holdBackFocus);
}

// A control's focus is told once the event loop comes round again, and only
// if the control still has it then: a window given back its focus as a box
// closes may hide that control at once (an answered pair), and assistive
// technology must never hear of a hidden control as the focus.
void holdBackFocus(QAccessibleEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(event->object());
    if (event->type() != QAccessible::Focus || !widget) {
        deliver(event);
        return;
    }
    QMetaObject::invokeMethod(
        widget,
        [focused = QPointer<QWidget>(widget)] {
            if (focused && focused->isVisible() && focused->hasFocus()) {
                QAccessibleEvent settled(focused.data(), QAccessible::Focus);
                deliver(&settled);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(describe);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(holdBackFocus);
    if (before != holdBackFocus)
        handlerBefore = before;
}

}  // namespace vcl
