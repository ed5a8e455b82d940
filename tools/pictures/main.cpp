// picture-gen: draws the pictures of the programs into a folder (by
// default the source tree's assets/ folder): every picture, with the title
// picture of each product named, or only the title pictures of those named.
// The build names the products the programs' registrations give.
//
//   picture-gen [OUTPUT_FOLDER [PRODUCT...]]
//   picture-gen --title OUTPUT_FOLDER PRODUCT...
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
    QStringList arguments = app.arguments().mid(1);
    const bool titlesAlone = !arguments.isEmpty() && arguments.first() == QStringLiteral("--title");
    if (titlesAlone)
        arguments.removeFirst();
    if (titlesAlone && arguments.size() < 2) {
        std::fprintf(stderr, "usage: picture-gen --title OUTPUT_FOLDER PRODUCT...\n");
        return 2;
    }
    const QString folder = arguments.isEmpty() ? QStringLiteral(PICTURES_DEFAULT_OUTPUT) : arguments.takeFirst();
    try {
        QDir().mkpath(folder);
        if (!titlesAlone) {
            pictures::drawOrganicPictures(folder);
            pictures::drawMathPictures(folder);
        }
        for (const QString &product : arguments)
            pictures::drawTitle(folder, product);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "picture-gen: %s\n", error.what());
        return 1;
    }
    return 0;
}
