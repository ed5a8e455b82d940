#include "Application.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QWindow>

#include <algorithm>

#include "Accessible.h"
#include "ClassicLook.h"
#include "Display.h"
#include "Fonts.h"
#include "Icon.h"
#include "MessageBox.h"
#include "Resources.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vcl {
namespace {

enum class LaunchShow { Normal, Minimised, Maximised };

// How the launcher asked for the main window to be shown. On Windows a
// shortcut's "Run: Minimised" or "Maximised" and `start /min` reach the
// program only as the show command of its start-up information, which Qt
// does not read; elsewhere no launcher asks.
LaunchShow launcherShowCommand()
{
#ifdef Q_OS_WIN
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW) {
        switch (startup.wShowWindow) {
        case SW_SHOWMAXIMIZED:
            return LaunchShow::Maximised;
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
        case SW_MINIMIZE:
        case SW_FORCEMINIMIZE:
            return LaunchShow::Minimised;
        default:
            break;
        }
    }
#endif
    return LaunchShow::Normal;
}

}  // namespace

TApplication *Application = nullptr;

QString titleFromExecutable(const QString &executablePath)
{
    const QString name = QFileInfo(executablePath).fileName().section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

TApplication::TApplication(int &argc, char **argv)
    : m_qt(connectToDisplay(argc, argv)),
      m_title(titleFromExecutable(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()))
{
    Application = this;
    // The window system names the program's windows after it.
    QCoreApplication::setApplicationName(m_title);
    // Windows are hidden, never closed for good: only Terminate ends the loop.
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    // Last created first.
    while (!m_forms.empty())
        m_forms.pop_back();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    applyClassicLook();
    registerFonts();
    installAccessibility();
    // The sizes a window frame, the task bar and the window switcher use;
    // larger ones come from the installed icon theme.
    if (const auto ico = readWhole(QStringLiteral(":/assets/mainicon.ico")))
        QApplication::setWindowIcon(iconFromIco(*ico, 64));
}

void TApplication::adopt(std::unique_ptr<TForm> form)
{
    const bool first = m_forms.empty();
    m_forms.push_back(std::move(form));
    // The main window exists on the window system from the start.
    if (first)
        m_forms.front()->winId();
}

std::vector<TForm *> TApplication::Forms() const
{
    std::vector<TForm *> forms;
    for (const auto &form : m_forms)
        forms.push_back(form.get());
    return forms;
}

void TApplication::Run()
{
    if (m_terminated || !MainForm())
        return;
    switch (launcherShowCommand()) {
    case LaunchShow::Maximised:
        MainForm()->showMaximized();
        break;
    case LaunchShow::Minimised:
        MainForm()->showMinimized();
        break;
    case LaunchShow::Normal:
        MainForm()->show();
        break;
    }
    QEventLoop loop;
    m_loops.push_back({nullptr, &loop});
    runLoop(loop);
    m_loops.pop_back();
}

void TApplication::Terminate()
{
    // Like a quit message: taken by the event loop, which then ends every
    // loop, the innermost modal one first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_terminated = true;
            for (auto running = m_loops.rbegin(); running != m_loops.rend(); ++running)
                if (running->loop)
                    running->loop->exit();
        },
        Qt::QueuedConnection);
}

void TApplication::runLoop(QEventLoop &loop)
{
    if (!m_terminated)
        loop.exec();
}

// One window shown modally, for as long as the showing lasts: on the stack
// of loops with its own, every other visible, enabled window disabled and
// remembered.
class TApplication::ModalShowing {
public:
    ModalShowing(TApplication &application, QWidget &window, QEventLoop &loop)
        : m_application(application),
          m_window(window),
          m_previouslyActive(QApplication::activeWindow())
    {
        for (TForm *form : application.Forms()) {
            if (form != &window && form->isVisible() && form->Enabled()) {
                form->SetEnabled(false);
                m_disabled.emplace_back(form);
            }
        }
        application.m_loops.push_back({&window, &loop});
    }

    // The loop is forgotten first; the window stays on the stack until it
    // is hidden and the others are enabled again.
    ~ModalShowing()
    {
        m_application.m_loops.back().loop = nullptr;
        // The box may already have hidden itself and so lost the activation.
        const QWidget *active = QApplication::activeWindow();
        const bool wasActive = !active || active == &m_window || !active->isVisible();
        m_window.hide();
        for (const QPointer<TForm> &form : m_disabled)
            if (form)
                form->SetEnabled(true);
        if (wasActive && m_previouslyActive && m_previouslyActive->isVisible()) {
            // Reactivate at once, so that the window's focus is settled before
            // the handler that opened the modal window goes on.
            QApplication::setActiveWindow(m_previouslyActive);
            m_previouslyActive->activateWindow();
        }
        m_application.m_loops.pop_back();
    }

    ModalShowing(const ModalShowing &) = delete;
    ModalShowing &operator=(const ModalShowing &) = delete;

private:
    TApplication &m_application;
    QWidget &m_window;
    std::vector<QPointer<TForm>> m_disabled;
    QPointer<QWidget> m_previouslyActive;
};

bool TApplication::showModal(QWidget &window, const std::function<void()> &show)
{
    QEventLoop loop;
    const ModalShowing showing(*this, window, loop);
    show();
    runLoop(loop);
    return !m_terminated;
}

void TApplication::endModal(const QWidget &window)
{
    for (const RunningLoop &running : m_loops)
        if (running.modalWindow == &window && running.loop)
            running.loop->exit();
}

bool TApplication::isModal(const QWidget &window) const
{
    return std::any_of(m_loops.begin(), m_loops.end(), [&window](const RunningLoop &running) { return running.modalWindow == &window; });
}

void TApplication::RunModal(QDialog &dialog)
{
    connect(&dialog, &QDialog::finished, &dialog, [this, &dialog] { endModal(dialog); });
    showModal(dialog, [this, &dialog] {
        dialog.setWindowModality(Qt::ApplicationModal);
        // The box belongs to the window it opens over, so that every window
        // system keeps it above that window (X11: WM_TRANSIENT_FOR, Wayland:
        // set_parent). Only the native windows are tied, so the box is placed
        // as a box without an owner is.
        if (QWidget *owner = QApplication::activeWindow() ? QApplication::activeWindow() : MainForm()) {
            dialog.winId();
            dialog.windowHandle()->setTransientParent(owner->windowHandle());
        }
        dialog.show();
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
    });
}

void TApplication::handleException(const std::exception &error)
{
    showError(m_title, QString::fromUtf8(error.what()));
}

void handleException(const std::exception &error)
{
    Application->handleException(error);
}

}  // namespace vcl
