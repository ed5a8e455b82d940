// coins.jpg: a heap of silver, copper and two-coloured coins seen from
// above, covering the picture edge to edge.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "effects.h"
#include "organic_parts.h"
#include "random.h"

namespace pictures {
namespace {

enum class Metal { Silver, Copper, Gold };

struct Coin {
    QPointF centre;
    double radius;
    bool twoColoured;  // a gold centre in a silver ring
    Metal metal;       // of the whole face, when not two-coloured
    double turn;       // degrees, of the figure on the face
    int value;
    int wear;  // percent darker than new metal
};

const QString digitFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

QColor metalColour(Metal metal)
{
    switch (metal) {
    case Metal::Silver:
        return QColor(196, 198, 204);
    case Metal::Copper:
        return QColor(190, 108, 58);
    case Metal::Gold:
        return QColor(214, 176, 64);
    }
    return {};
}

// Polished metal lit from the top left.
QBrush shine(QPointF centre, double radius, QColor colour)
{
    QRadialGradient gradient(centre - QPointF(radius, radius) * 0.45, radius * 1.7);
    gradient.setColorAt(0.0, colour.lighter(140));
    gradient.setColorAt(0.45, colour);
    gradient.setColorAt(1.0, colour.darker(190));
    return gradient;
}

void paintDisc(QPainter &painter, QPointF centre, double radius, QColor colour)
{
    painter.setPen(QPen(colour.darker(230), 1.0));
    painter.setBrush(shine(centre, radius, colour));
    painter.drawEllipse(centre, radius, radius);
}

// The raised rim just inside the edge: light on the lower right where it
// faces the light across the face, dark on the upper left.
void paintRim(QPainter &painter, QPointF centre, double radius, QColor colour)
{
    const QPointF offset(radius * 0.02, radius * 0.02);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour.darker(170), radius * 0.05));
    painter.drawEllipse(centre - offset, radius, radius);
    painter.setPen(QPen(colour.lighter(135), radius * 0.05));
    painter.drawEllipse(centre + offset, radius, radius);
}

// The value in relief: a dark edge below right, a light one above left.
void paintValue(QPainter &painter, const Coin &coin, QColor colour, QFont font)
{
    font.setPixelSize(int(coin.radius * 0.8));
    QPainterPath digits;
    digits.addText(0, 0, font, QString::number(coin.value));
    const QRectF bounds = digits.boundingRect();
    QTransform place;
    place.translate(coin.centre.x(), coin.centre.y());
    place.rotate(coin.turn);
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath figure = place.map(digits);
    const double relief = std::max(1.0, coin.radius * 0.03);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(200));
    painter.drawPath(figure.translated(relief, relief));
    painter.setBrush(colour.lighter(150));
    painter.drawPath(figure.translated(-relief, -relief));
    painter.setBrush(colour);
    painter.drawPath(figure);
}

void paintShadow(QPainter &painter, const Coin &coin)
{
    painter.setPen(Qt::NoPen);
    for (int i = 1; i <= 3; ++i) {
        painter.setBrush(QColor(0, 0, 0, 40));
        const double r = coin.radius + i * 1.5;
        painter.drawEllipse(coin.centre + QPointF(2.0, 3.0), r, r);
    }
}

void paintCoin(QPainter &painter, const Coin &coin, const QFont &font)
{
    paintShadow(painter, coin);
    const QColor outer = (coin.twoColoured ? metalColour(Metal::Silver) : metalColour(coin.metal)).darker(100 + coin.wear);
    paintDisc(painter, coin.centre, coin.radius, outer);
    paintRim(painter, coin.centre, coin.radius * 0.9, outer);
    QColor face = outer;
    if (coin.twoColoured) {
        face = metalColour(Metal::Gold).darker(100 + coin.wear);
        paintDisc(painter, coin.centre, coin.radius * 0.62, face);
    }
    paintValue(painter, coin, face, font);
}

Coin randomCoin(QPointF centre, Random &random)
{
    Coin coin{centre, random.between(30.0, 46.0), false, Metal::Silver, random.between(-180.0, 180.0), 1, random.below(25)};
    const double kind = random.unit();
    coin.twoColoured = kind < 0.3;
    coin.metal = kind < 0.65 ? Metal::Silver : Metal::Copper;
    const int values[] = {1, 2, 5};
    coin.value = values[random.below(3)];
    return coin;
}

// Coins at random, then more wherever the ground still shows, until none does.
QList<Coin> heap(QSize size, Random &random)
{
    QList<Coin> coins;
    QImage covered(size, QImage::Format_Grayscale8);
    covered.fill(0);
    QPainter mask(&covered);
    mask.setPen(Qt::NoPen);
    mask.setBrush(Qt::white);
    auto add = [&](QPointF centre) {
        coins.append(randomCoin(centre, random));
        mask.drawEllipse(centre, coins.last().radius, coins.last().radius);
    };
    const int scattered = size.width() * size.height() / 2500;
    for (int i = 0; i < scattered; ++i)
        add({random.between(-20, size.width() + 20), random.between(-20, size.height() + 20)});
    constexpr int step = 4;
    for (int y = 0; y < size.height(); y += step)
        for (int x = 0; x < size.width(); x += step)
            if (qGray(covered.pixel(x, y)) < 128)
                add({x + random.between(-8, 8), y + random.between(-8, 8)});
    return coins;
}

}  // namespace

void drawCoins(const QString &folder)
{
    QImage image(400, 1200, QImage::Format_RGB32);
    image.fill(QColor(40, 38, 36));
    Random random(0xc015);
    const QFont font = fontFromFile(digitFont, 20, QFont::Bold);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Coin &coin : heap(image.size(), random))
        paintCoin(painter, coin, font);
    painter.end();
    saveJpeg(image, folder, "coins.jpg");
}

}  // namespace pictures
