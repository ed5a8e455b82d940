// Renders every window of a program to PNG files, from the real windows:
//   fractions-quiz-shots OUTPUT_FOLDER
// Each window is shown at its stored size (sheets also scrolled to the
// bottom), grabbed and hidden again.
#include <QDir>
#include <QScrollBar>
#include <QTemporaryFile>

#include <cstdio>

#include "Startup.h"
#include "vcl/Application.h"

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // A screen on which every window keeps its stored size.
    QTemporaryFile screen;
    if (!screen.open())
        return 1;
    screen.write(R"({"screens": [{"name": "Shots", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    int qtArgc = 1;
    vcl::TApplication application(qtArgc, argv);
    vcl::Application->Initialize();
    buildProgram();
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
