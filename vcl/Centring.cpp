#include "Centring.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "Application.h"

namespace vcl {

namespace {

// The toolkit may read a window's frame while the window manager is still
// framing it, and keep that reading: no frame at all, or one with sides of
// negative width. Such a reading tells nothing.
bool isFrame(const QMargins &margins)
{
    return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
}

// left = (screen width - outer width) / 2, top likewise, never off the
// screen's top-left corner. The client area is placed, frame put aside,
// as what a move means depends on whether the toolkit knows the frame yet.
QPoint moveToCentre(QWidget &window, const QRect &screen, const QMargins &frame)
{
    const QSize outer = window.size().grownBy(frame);
    const int left = std::max(0, (screen.width() - outer.width()) / 2);
    const int top = std::max(0, (screen.height() - outer.height()) / 2);
    const QPoint client = screen.topLeft() + QPoint(left + frame.left(), top + frame.top());
    window.setGeometry(QRect(client, window.size()));
    return client;
}

// Centres the window again once the window manager has framed it, that is
// when it is first exposed, unless it has been moved in the meantime; then
// leaves it alone.
class CentreWhenFramed : public QObject {
public:
    CentreWhenFramed(QWidget &window, const QRect &screen, QPoint placed)
        : QObject(window.windowHandle()),
          m_window(window),
          m_screen(screen),
          m_placed(placed)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *handle = m_window.windowHandle();
        if (event->type() == QEvent::Expose && watched == handle && handle->isExposed()) {
            if (m_window.geometry().topLeft() == m_placed) {
                const QMargins own = handle->frameMargins();
                moveToCentre(m_window, m_screen, isFrame(own) ? own : shownFrame());
            }
            handle->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget &m_window;
    QRect m_screen;
    QPoint m_placed;
};

}  // namespace

// The frame of a window on the screen, or, before any is known, the frame
// of 8 by 34 pixels that the definitions are laid out for.
QMargins shownFrame()
{
    for (const TForm *form : Application->Forms()) {
        if (!form->isVisible())
            continue;
        const QRect client = form->geometry(), outer = form->frameGeometry();
        const QMargins frame(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                             outer.bottom() - client.bottom());
        if (isFrame(frame))
            return frame;
    }
    return {4, 30, 4, 4};
}

void centreOnScreen(QWidget &window)
{
    const QWidget *active = QApplication::activeWindow();
    const QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    window.winId();
    const QPoint placed = moveToCentre(window, screen->geometry(), shownFrame());
    new CentreWhenFramed(window, screen->geometry(), placed);
}

}  // namespace vcl
