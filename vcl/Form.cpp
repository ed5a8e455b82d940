#include "Form.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

#include "Application.h"
#include "Centring.h"
#include "Definition.h"
#include "ScreenFit.h"

namespace vcl {

TForm::TForm(const QString &definitionPath, const HandlerTable &handlers) : TForm(readDefinition(definitionPath), handlers) {}

TForm::TForm(const FormDescription &definition, const HandlerTable &handlers) : m_content(new QWidget(viewport()))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setFocusPolicy(Qt::NoFocus);
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setSingleStep(8);
        // Dragging the thumb moves the view when the thumb is released.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->installEventFilter(this);
    }
    // Only a change of the focused control scrolls: the focus coming back to
    // the same control, as on reopening the window, leaves the view alone.
    connect(qApp, &QApplication::focusChanged, this, [this, last = QPointer<QWidget>()](QWidget *, QWidget *now) mutable {
        if (now && m_content->isAncestorOf(now) && now != last) {
            last = now;
            scrollIntoView(now);
        }
    });
    apply(definition, handlers);
}

TForm::~TForm() = default;

QWidget *TForm::findControl(const QString &name) const
{
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second;
}

int TForm::ShowModal()
{
    if (isVisible())
        throw EInvalidOperation("Cannot make a visible window modal");
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const bool ended = Application->showModal(*this, [this] {
        // At its stored place while the native window still has it.
        fitOnFirstShowing();
        setWindowModality(Qt::ApplicationModal);
        if (Application->MainForm() && Application->MainForm() != this) {
            // One taskbar entry for the whole program. Window systems mark only
            // dialog-type windows as belonging to another (X11: WM_TRANSIENT_FOR),
            // so a sizeable window becomes one, keeping its frame's boxes.
            if (windowType() == Qt::Window)
                setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                               Qt::WindowCloseButtonHint);
            winId();
            windowHandle()->setTransientParent(Application->MainForm()->windowHandle());
        }
        // After the frame type is settled, which recreates the native window.
        centreOnFirstShowing();
        show();
        raise();
        activateWindow();
        // Take the activation at once rather than when the window system gets
        // round to it, so the focus is settled before the loop runs.
        QApplication::setActiveWindow(this);
        m_modalResult = mrNone;
    });
    if (!ended)
        m_modalResult = mrCancel;
    return m_modalResult;
}

bool TForm::Modal() const
{
    return Application && Application->isModal(*this);
}

void TForm::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TForm::SetModalResult(int result)
{
    m_modalResult = result;
    if (result != mrNone && Application)
        Application->endModal(*this);
}

void TForm::fitOnFirstShowing()
{
    if (m_fittedBefore)
        return;
    m_fittedBefore = true;
    keepInsideScreen();
}

void TForm::centreOnFirstShowing()
{
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // Centred once, on the monitor of the active window; kept afterwards.
    if (m_centreOnScreen)
        centreOnScreen(*this);
}

void TForm::setVisible(bool visible)
{
    // The main window is shown by the run loop, not modally.
    if (visible) {
        fitOnFirstShowing();
        centreOnFirstShowing();
    }
    QAbstractScrollArea::setVisible(visible);
}

void TForm::keepInsideScreen()
{
    // The stored place and size stand wherever they fit the screen; the
    // client area scrolls where the window had to be made smaller.
    const QMargins margins = shownFrame();
    const QRect frame(pos(), size().grownBy(margins));
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    const QRect fitted = fittedInto(frame, area);
    if (fitted.size() != frame.size())
        resize(fitted.size().shrunkBy(margins));
    if (fitted.topLeft() != frame.topLeft())
        move(fitted.topLeft());
}

QSize TForm::ContentExtent()
{
    measureLabels();
    return extentAsItStands();
}

// The labels that wait for their width are measured, and the content laid
// out again with them: until then it stands as if they had no width. The
// view stays where it was, or at its stored place if nothing has moved it.
void TForm::measureLabels()
{
    if (!measureWaitingLabels(*m_content))
        return;
    const bool unmoved = VertScrollPosition() == m_scrollWhenBuilt;
    layOutContent();
    if (unmoved)
        SetVertScrollPosition(m_storedScroll);
}

bool TForm::ClientAligned(const QWidget *control) const
{
    return std::find(m_clientAligned.begin(), m_clientAligned.end(), control) != m_clientAligned.end();
}

QSize TForm::extentAsItStands() const
{
    QSize extent(0, 0);
    for (const QObject *child : m_content->children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        if (!control || control->isHidden() || ClientAligned(control))
            continue;
        extent = extent.expandedTo(QSize(control->geometry().right() + 1, control->geometry().bottom() + 1));
    }
    return extent;
}

QSize TForm::ClientSize() const
{
    QSize client = size();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        client.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        client.rheight() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return client;
}

void TForm::layOutContent()
{
    // Decide the scroll bars ourselves, so that the client area is known
    // even while the window is hidden.
    const QSize area = size();
    const QSize extent = m_autoScroll ? extentAsItStands() : QSize(0, 0);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool vertical = extent.height() > area.height();
    const bool horizontal = extent.width() > area.width() - (vertical ? bar : 0);
    vertical = vertical || (horizontal && extent.height() > area.height() - bar);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    const QSize client = ClientSize();
    verticalScrollBar()->setRange(0, std::max(0, extent.height() - client.height()));
    verticalScrollBar()->setPageStep(client.height());
    horizontalScrollBar()->setRange(0, std::max(0, extent.width() - client.width()));
    horizontalScrollBar()->setPageStep(client.width());

    const QSize content = client.expandedTo(extent);
    m_content->setGeometry(-HorzScrollPosition(), -VertScrollPosition(), content.width(), content.height());
    for (QWidget *aligned : m_clientAligned)
        aligned->setGeometry(0, 0, content.width(), content.height());
}

int TForm::VertScrollPosition() const
{
    return verticalScrollBar()->value();
}

void TForm::SetVertScrollPosition(int position)
{
    verticalScrollBar()->setValue(position);
}

int TForm::HorzScrollPosition() const
{
    return horizontalScrollBar()->value();
}

void TForm::scrollContentsBy(int, int)
{
    m_content->move(-HorzScrollPosition(), -VertScrollPosition());
}

void TForm::scrollIntoView(QWidget *control)
{
    // The least scrolling that shows the whole control.
    const QRect rect(control->mapTo(m_content, QPoint(0, 0)), control->size());
    const QSize client = ClientSize();
    auto least = [](int position, int start, int length, int view) {
        if (start < position)
            return start;
        if (start + length > position + view)
            return start + length - view;
        return position;
    };
    verticalScrollBar()->setValue(least(VertScrollPosition(), rect.top(), rect.height(), client.height()));
    horizontalScrollBar()->setValue(least(HorzScrollPosition(), rect.left(), rect.width(), client.width()));
}

void TForm::FocusFirstControl()
{
    for (QWidget *control : m_tabOrder) {
        if (!control->isHidden() && control->isEnabled()) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

bool TForm::event(QEvent *event)
{
    // Polished ahead of its controls, on its first showing or drawing.
    if (event->type() == QEvent::Polish)
        measureLabels();
    if (event->type() == QEvent::WindowActivate) {
        QWidget *focused = focusWidget();
        if (!focused || focused->isHidden() || !m_content->isAncestorOf(focused))
            FocusFirstControl();
    }
    return QAbstractScrollArea::event(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!m_enabled)
        return;  // the close box of a disabled window does nothing
    if (Modal())
        SetModalResult(mrCancel);
    else if (this == Application->MainForm())
        Application->Terminate();
    else
        event->accept();
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    layOutContent();
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the default button; no key scrolls the window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pressDefaultButton(*m_content))
        return;
    event->ignore();
}

void TForm::wheelEvent(QWheelEvent *event)
{
    event->accept();  // the mouse wheel does not scroll the window
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Tab walks the tab order only; the scroll area adds no scrolling of its
// own, the focus change scrolls the least amount.
bool TForm::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

}  // namespace vcl
