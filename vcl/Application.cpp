#include "Application.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QWindow>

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
    RunModalLoop(loop);
}

void TApplication::Terminate()
{
    // Like a quit message: taken by the event loop, which then ends every
    // loop, the innermost modal one first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_terminated = true;
            for (auto loop = m_loops.rbegin(); loop != m_loops.rend(); ++loop)
                (*loop)->exit();
        },
        Qt::QueuedConnection);
}

void TApplication::RunModalLoop(QEventLoop &loop)
{
    if (m_terminated)
        return;
    m_loops.push_back(&loop);
    struct Pop {
        std::vector<QEventLoop *> &loops;
        ~Pop() { loops.pop_back(); }
    } pop{m_loops};
    loop.exec();
}

void TApplication::RunModal(QDialog &dialog)
{
    ModalShowing showing(dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The box belongs to the window it opens over, so that every window
    // system keeps it above that window (X11: WM_TRANSIENT_FOR, Wayland:
    // set_parent). Only the native windows are tied, so the box is placed
    // as a box without an owner is.
    if (QWidget *owner = QApplication::activeWindow() ? QApplication::activeWindow() : MainForm()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(owner->windowHandle());
    }
    QEventLoop loop;
    connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    RunModalLoop(loop);
}

void TApplication::handleException(const std::exception &error)
{
    showError(m_title, QString::fromUtf8(error.what()));
}

void handleException(const std::exception &error)
{
    Application->handleException(error);
}

ModalShowing::ModalShowing(QWidget &window) : m_window(window), m_previouslyActive(QApplication::activeWindow())
{
    for (TForm *form : Application->Forms()) {
        if (form != &window && form->isVisible() && form->Enabled()) {
            form->SetEnabled(false);
            m_disabled.emplace_back(form);
        }
    }
}

ModalShowing::~ModalShowing()
{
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
}

}  // namespace vcl
