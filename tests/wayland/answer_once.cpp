// A pupil's first answer, driven in-process on whatever platform Qt is
// given (the Wayland test runs it in weston): open the sheet, answer its
// first question, close the box, the sheet and the main menu. Prints the
// window that each window belongs to; exits 0 only when the run went
// through and the box belonged to the sheet.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

#include "Startup.h"
#include "vcl/Application.h"
#include "vcl/Controls.h"

namespace {

void soon(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

QString ownerOf(const QWidget &window)
{
    const QWindow *owner = window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
    return owner ? owner->title() : QStringLiteral("none");
}

void report(const QWidget &window)
{
    std::printf("\"%s\" belongs to \"%s\"\n", qPrintable(window.windowTitle()), qPrintable(ownerOf(window)));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    buildProgram();
    vcl::TForm *menu = vcl::Application->MainForm();
    bool boxBelongsToSheet = false;

    soon([&] {
        if (!QTest::qWaitForWindowExposed(menu))
            return vcl::Application->Terminate();
        soon([&] {
            auto *sheet = qobject_cast<vcl::TForm *>(QApplication::activeModalWidget());
            if (!sheet || !QTest::qWaitForWindowExposed(sheet))
                return vcl::Application->Terminate();
            report(*sheet);
            soon([&, sheet] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || !QTest::qWaitForWindowExposed(box))
                    return vcl::Application->Terminate();
                report(*box);
                boxBelongsToSheet = box->windowHandle()->transientParent() == sheet->windowHandle();
                box->button(QMessageBox::Ok)->click();
            });
            // Button1 answers the first question on both sheets.
            sheet->Find<vcl::TButton>(QStringLiteral("Button1"))->click();
            sheet->close();
        });
        menu->Find<vcl::TButton>(QStringLiteral("Button1"))->click();
        menu->close();
    });
    vcl::Application->Run();
    return boxBelongsToSheet ? 0 : 1;
}
