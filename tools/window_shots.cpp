// Renders every window of a program to PNG files, from the real windows:
//   fractions-quiz-shots OUTPUT_FOLDER
// Each window is shown at its stored size (sheets also scrolled to the
// bottom), grabbed and hidden again.
#include <QDir>
#include <QScrollBar>

#include <cstdio>

#include "Program.h"
#include "vcl/Application.h"

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    int qtArgc = 1;
    vcl::TApplication application(qtArgc, argv);
    vcl::Application->Initialize();
    CreateProgramForms();
    for (vcl::TForm *form : vcl::Application->Forms()) {
        form->show();
        QCoreApplication::processEvents();
        form->grab().save(QStringLiteral("%1/%2.png").arg(folder, form->Name()));
        if (form->verticalScrollBar()->maximum() > 0) {
            form->SetVertScrollPosition(form->verticalScrollBar()->maximum());
            form->grab().save(QStringLiteral("%1/%2-bottom.png").arg(folder, form->Name()));
        }
        form->hide();
    }
    return 0;
}
