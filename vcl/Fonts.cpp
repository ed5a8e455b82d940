#include "Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

// Defined by the build where the font library is found, which is where Qt's
// font database is built on it. Elsewhere (Windows) Qt asks the system's own
// font service, which holds only the faces installed with it and ours.
#ifdef ZORBINEK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "Resources.h"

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
    // Narrowing of the scalable face, so that texts take about the width
    // the named face gives them and labels stay clear of the controls
    // placed beside them: horizontal scale in percent, and blank width
    // change in pixels per pixel of character height.
    int stretch;
    double wordSpacing;
};

constexpr StandIn standIns[] = {
    {"MS Sans Serif", "Tahoma", "MS Sans Serif", 11, 13, 90, -1.0 / 18},
    {"Arial", "Liberation Sans", nullptr, 0, 0, 100, 0},
    {"Cracked Johnnie", "Comic Neue", nullptr, 0, 0, 100, 0},
};

// Line heights that the classic faces give at the sizes the windows use.
struct LineHeight {
    const char *name;
    int height;
    int cell;
};

constexpr LineHeight lineHeights[] = {
    {"MS Sans Serif", 11, 13}, {"MS Sans Serif", 16, 20},   {"MS Sans Serif", 20, 24},   {"MS Sans Serif", 27, 32},
    {"Arial", 11, 14},         {"Cracked Johnnie", 19, 20}, {"Cracked Johnnie", 27, 27}, {"Cracked Johnnie", 40, 41},
};

const StandIn *standInFor(const QString &name)
{
    for (const StandIn &standIn : standIns)
        if (name == QLatin1String(standIn.name))
            return &standIn;
    return nullptr;
}

#ifdef ZORBINEK_HAVE_FONTCONFIG
// The programs draw with their built-in faces only, so the font library
// gets a configuration of its own: no scan and matching of every face on
// the machine at each start, and no local rule that changes how wide the
// texts come out. Rendering as Debian sets it up by default.
constexpr char privateConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

// Must come before anything asks for a font: the font database is filled
// from the current configuration the first time.
void usePrivateConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(privateConfiguration), FcTrue) &&
        FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);  // the library holds its own reference now
        return;
    }
    if (config)
        FcConfigDestroy(config);
    qWarning("private font configuration refused; using the machine's");
}
#else
void usePrivateConfiguration() {}
#endif

// The families that the built-in faces gave the font database. Windows'
// font service takes outline faces only and refuses the bitmap one, whose
// name then stands for none of ours.
QStringList &registeredFamilies()
{
    static QStringList families;
    return families;
}

// Whether the size is the bitmap face's own but the system refused the face.
bool bitmapFaceRefused(const StandIn &standIn, int height)
{
    return standIn.bitmapFamily && height == standIn.bitmapHeight && !registeredFamilies().contains(QLatin1String(standIn.bitmapFamily));
}

bool bitmapFaceUsable(const StandIn &standIn, int height)
{
    return standIn.bitmapFamily && height == standIn.bitmapHeight && !screenRescales() && !bitmapFaceRefused(standIn, height);
}

}  // namespace

void registerFonts()
{
    usePrivateConfiguration();
    QDirIterator files(QStringLiteral(":/fonts"), QDir::Files);
    while (files.hasNext()) {
        // Handed over where it lies in the program: read from a path, a face
        // would be copied once for the font database and once more for
        // drawing.
        if (const auto face = readWhole(files.next()))
            registeredFamilies() += QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(*face));
    }
    // Also the font of the platform's own dialogs, the message boxes.
    QGuiApplication::setFont(toQFont(TFont{}));
}

QFont toQFont(const TFont &font)
{
    const StandIn *standIn = standInFor(font.name);
    QFont result;
    // A bitmap face keeps its pixels on a scaled screen: use the scalable one.
    if (standIn && bitmapFaceUsable(*standIn, font.height)) {
        result.setFamily(QLatin1String(standIn->bitmapFamily));
        result.setPixelSize(standIn->bitmapPixelSize);
    } else {
        result.setFamily(standIn ? QLatin1String(standIn->family) : font.name);
        result.setPixelSize(font.height);
        if (standIn && standIn->stretch != 100) {
            result.setStretch(standIn->stretch);
            // Standing in for the refused bitmap face at its own size, the
            // narrowed face already gives blanks of its width (as seen
            // under Windows' font service): narrower ones run words together.
            if (!bitmapFaceRefused(*standIn, font.height))
                result.setWordSpacing(standIn->wordSpacing * font.height);
        }
    }
    // Only the built-in faces: no silent fallback to whatever the machine has.
    result.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    return result;
}

QStringList builtInFontNames()
{
    QStringList names;
    for (const StandIn &standIn : standIns)
        names << QLatin1String(standIn.name);
    return names;
}

bool screenRescales()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && (screen->devicePixelRatio() != 1 || screen->logicalDotsPerInch() != 96);
}

int cellHeight(const TFont &font)
{
    for (const LineHeight &line : lineHeights)
        if (font.name == QLatin1String(line.name) && font.height == line.height)
            return line.cell;
    return QFontMetrics(toQFont(font)).height();
}

}  // namespace vcl
