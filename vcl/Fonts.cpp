#include "Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetrics>

#include <cmath>

namespace vcl {
namespace {

// Stand-ins for the faces that the definitions name. The small window font
// has a hand-tuned bitmap face; larger sizes of it use a scalable face of
// the same family look.
struct StandIn {
    const char *name;
    const char *family;
    const char *bitmapFamily;  // used at bitmapHeight only
    int bitmapHeight;
    int bitmapPixelSize;
};

constexpr StandIn standIns[] = {
    {"MS Sans Serif", "Tahoma", "MS Sans Serif", 11, 13},
    {"Arial", "Liberation Sans", nullptr, 0, 0},
    {"Cracked Johnnie", "Comic Neue", nullptr, 0, 0},
};

// Line heights that the classic faces give at the sizes the windows use.
struct LineHeight {
    const char *name;
    int height;
    int cell;
};

constexpr LineHeight lineHeights[] = {
    {"MS Sans Serif", 11, 13}, {"MS Sans Serif", 16, 20}, {"MS Sans Serif", 20, 24},
    {"MS Sans Serif", 27, 32}, {"Arial", 11, 14},         {"Cracked Johnnie", 19, 20},
    {"Cracked Johnnie", 27, 27}, {"Cracked Johnnie", 40, 41},
};

const StandIn *standInFor(const QString &name)
{
    for (const StandIn &standIn : standIns)
        if (name == QLatin1String(standIn.name))
            return &standIn;
    return nullptr;
}

}  // namespace

void registerFonts()
{
    QDirIterator files(QStringLiteral(":/fonts"), QDir::Files);
    while (files.hasNext())
        QFontDatabase::addApplicationFont(files.next());
}

QFont toQFont(const TFont &font)
{
    const StandIn *standIn = standInFor(font.name);
    QFont result;
    if (standIn && standIn->bitmapFamily && font.height == standIn->bitmapHeight) {
        result.setFamily(QLatin1String(standIn->bitmapFamily));
        result.setPixelSize(standIn->bitmapPixelSize);
    } else {
        result.setFamily(standIn ? QLatin1String(standIn->family) : font.name);
        result.setPixelSize(font.height);
    }
    // Only the built-in faces: no silent fallback to whatever the machine has.
    result.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    return result;
}

int cellHeight(const TFont &font)
{
    for (const LineHeight &line : lineHeights)
        if (font.name == QLatin1String(line.name) && font.height == line.height)
            return line.cell;
    return QFontMetrics(toQFont(font)).height();
}

}  // namespace vcl
