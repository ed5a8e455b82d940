// background.jpg and leaves-tall.jpg, and the texture the titles share.
#include <QRadialGradient>

#include "effects.h"
#include "leaves.h"
#include "organic_parts.h"

namespace pictures {
namespace {

// Small, deeply cut and sharply toothed leaves in middling greens.
const LeafCarpet serratedCarpet{
    .shape = {.lobes = 5,
              .lobeDepth = 0.45,
              .cutSharpness = 1.6,
              .teethPerLobe = 5,
              .toothDepth = 0.12,
              .baseNotch = 0.85,
              .lobeSpread = 0.85,
              .taper = 0.35},
    .minRadius = 26.0,
    .maxRadius = 46.0,
    .coverage = 4.0,
    .ground = QColor(18, 48, 14),
    .colour =
        [](Random &random) { return QColor::fromHsvF(random.between(0.24, 0.32), random.between(0.6, 0.85), random.between(0.42, 0.7)); },
};

// Larger vine leaves from deep green to light yellow-green.
const LeafCarpet vineCarpet{
    .shape = vineLeaf,
    .minRadius = 30.0,
    .maxRadius = 58.0,
    .coverage = 5.0,
    .ground = QColor(20, 55, 18),
    .colour =
        [](Random &random) {
            // One draw drives all three values, so hue and brightness change together: t = 0 gives
            // a dark green (value 0.3), t = 1 a light yellow-green (value 0.85).
            const double t = random.unit();
            return QColor::fromHsvF(0.33 - 0.12 * t, 0.85 - 0.2 * t, 0.3 + 0.55 * t);
        },
};

// A yellowish light left of the centre fading into darkness at the edges.
void lightLeftOfCentre(QPainter &painter, QSize size)
{
    const QPointF centre(size.width() * 0.4, size.height() * 0.47);
    // For 600×400 the centre is (240, 188) and the reach 450. The farthest corner, about 418 away,
    // lies at 0.93 of the gradient and is darkened with an alpha of about 143.
    const double reach = std::max(size.width(), size.height()) * 0.75;
    QRadialGradient light(centre, reach);
    light.setColorAt(0.0, QColor(240, 250, 100, 150));
    light.setColorAt(0.35, QColor(200, 230, 70, 60));
    // Fully transparent here, so the yellow has died out before the darkening sets in.
    light.setColorAt(0.55, QColor(0, 0, 0, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 170));
    painter.fillRect(QRect(QPoint(), size), light);
}

}  // namespace

QImage leafTexture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The fixed seed gives the same leaves on every run. The number of leaves follows from the
    // size, so another size yields another arrangement, not a crop.
    Random random(0x1eaf);
    paintLeafCarpet(painter, image.rect(), serratedCarpet, random);
    lightLeftOfCentre(painter, size);
    return image;
}

void drawLeafBackground(const QString &folder)
{
    QImage image = leafTexture({600, 400});
    QPainter painter(&image);
    // Painted last so that no leaf covers the edge. It is not part of leafTexture, because titles
    // put their own frame on the same texture.
    paintBevel(painter, image.rect(), 2, QColor(200, 230, 160), QColor(20, 40, 15));
    painter.end();
    saveJpeg(image, folder, "background.jpg");
}

void drawTallLeaves(const QString &folder)
{
    QImage image(400, 1500, QImage::Format_RGB32);
    QPainter painter(&image);
    Random random(0x1e1e);
    paintLeafCarpet(painter, image.rect(), vineCarpet, random);
    paintBevel(painter, image.rect(), 2, QColor(225, 240, 200), QColor(15, 30, 10));
    // Painting has to be finished before the image is saved.
    painter.end();
    saveJpeg(image, folder, "leaves-tall.jpg");
}

}  // namespace pictures
