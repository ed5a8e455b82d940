#include "math_kit.h"

#include <QFont>
#include <QHash>
#include <QTransform>

#include "effects.h"

namespace pictures::math {
namespace {

// Outlines are taken at a large size and scaled down, so that no hinting or
// rounding to whole pixel sizes moves them.
constexpr int kOutlineSize = 1000;

QString fontFile(Face face)
{
    switch (face) {
    case Face::Letter:
        return QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf");
    case Face::Upright:
        return QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    }
    return {};
}

struct LoadedFace {
    QFont font;
    qreal capHeight;  // of the outline size
};

const LoadedFace &loaded(Face face)
{
    static QHash<int, LoadedFace> faces;
    const int key = int(face);
    if (auto found = faces.constFind(key); found != faces.constEnd())
        return *found;

    QFont font = fontFromFile(fontFile(face), kOutlineSize, QFont::Normal);
    font.setItalic(face == Face::Letter);
    QPainterPath h;
    h.addText(0, 0, font, QStringLiteral("H"));
    return *faces.insert(key, {font, h.boundingRect().height()});
}

}  // namespace

QPainterPath textPath(const QString &text, Face face, qreal capHeight)
{
    const LoadedFace &f = loaded(face);
    QPainterPath path;
    path.addText(0, 0, f.font, text);
    // Neighbouring letters may overlap; winding fill keeps the overlap inked.
    path.setFillRule(Qt::WindingFill);
    const qreal scale = capHeight / f.capHeight;
    return QTransform::fromScale(scale, scale).map(path);
}

QPainterPath centredOn(const QPainterPath &path, QPointF centre)
{
    return path.translated(centre - path.boundingRect().center());
}

}  // namespace pictures::math
