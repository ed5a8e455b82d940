// A program started the way its main() starts it, without running the main
// loop, so that a test drives it step by step. Modal windows run their own
// loops, so each step that opens one queues the steps meant to run inside it.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "Startup.h"
#include "ProgramUnderTest.h"
#include "vcl/Application.h"

class RunningProgram {
public:
    explicit RunningProgram(const char *executable = programundertest::executable())
        : m_arg0(executable),
          m_argv{m_arg0.data(), nullptr},
          m_application(m_argc, m_argv)
    {
        vcl::Application->Initialize();
        buildProgram();
    }

    // Shows the main window and waits until it is active.
    void showMainWindow()
    {
        vcl::TForm *main = vcl::Application->MainForm();
        main->show();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
    }

private:
    QByteArray m_arg0;
    int m_argc = 1;
    char *m_argv[2];
    vcl::TApplication m_application;
};

// Runs `step` as soon as the event loop that is running now, or the one a
// modal window is about to start, takes its next events.
inline void soon(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

// The open message box, if there is one.
inline QMessageBox *openMessageBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}
