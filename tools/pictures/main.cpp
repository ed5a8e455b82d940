// picture-gen: draws every picture of both programs into a folder
// (by default the source tree's assets/ folder).
//
//   picture-gen [OUTPUT_FOLDER]
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

#include "drawings.h"

int main(int argc, char **argv)
{
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(PICTURES_DEFAULT_OUTPUT);
    try {
        QDir().mkpath(folder);
        pictures::drawOrganicPictures(folder);
        pictures::drawMathPictures(folder);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "picture-gen: %s\n", error.what());
        return 1;
    }
    return 0;
}
