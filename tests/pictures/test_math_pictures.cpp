// Reads the committed grid figures and formula pictures back through the
// programs' own decoder and checks what the windows rely on: the sizes, the
// axes, the figures that draw no point and the formulas' framing.
#include <QFile>
#include <QList>
#include <QPointF>
#include <QtTest>

#include "tests/pictures/GridFigure.h"
#include "vcl/Jpeg.h"

using gridFigure::discCentres;
using gridFigure::isBlack;

namespace {

constexpr int kGridWidth = 500;
constexpr int kGridHeight = 418;

QImage asset(const QString &name)
{
    QFile file(QStringLiteral(ASSETS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return vcl::decodeJpeg(file.readAll());
}

bool isDarkBlue(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 30 && qGray(pixel) < 110;
}

bool isPaleBlue(QRgb pixel)
{
    return qGray(pixel) > 190 && qBlue(pixel) > qRed(pixel) + 20;
}

// Both pixel columns of the y axis, or both pixel rows of the x axis, from
// `first` to `last`.
QList<QPoint> column(int first, int last)
{
    QList<QPoint> pixels;
    for (int y = first; y <= last; ++y)
        pixels << QPoint(249, y) << QPoint(250, y);
    return pixels;
}

QList<QPoint> row(int first, int last)
{
    QList<QPoint> pixels;
    for (int x = first; x <= last; ++x)
        pixels << QPoint(x, 208) << QPoint(x, 209);
    return pixels;
}

}  // namespace

class TestMathPictures : public QObject {
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (const char *grid : {"figure-1.jpg", "figure-2.jpg", "figure-3.jpg", "figure-5.jpg", "figure-special.jpg", "axes-rules.jpg"})
            QTest::newRow(grid) << QString::fromLatin1(grid) << QSize(kGridWidth, kGridHeight);
        const struct {
            const char *file;
            QSize size;
        } formulas[] = {
            {"rules-add-1.jpg", {296, 141}}, {"rules-add-2.jpg", {272, 104}}, {"rules-add-3.jpg", {192, 99}},
            {"rules-sub-1.jpg", {217, 100}}, {"rules-sub-2.jpg", {272, 104}}, {"rules-sub-3.jpg", {195, 99}},
            {"rules-mul-1.jpg", {195, 101}}, {"rules-mul-2.jpg", {166, 88}},  {"rules-mul-3.jpg", {353, 84}},
            {"rules-div-1.jpg", {215, 100}}, {"rules-div-2.jpg", {189, 88}},  {"rules-div-3.jpg", {496, 84}},
        };
        for (const auto &formula : formulas)
            QTest::newRow(formula.file) << QString::fromLatin1(formula.file) << formula.size;
    }

    void sizes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QCOMPARE(asset(file).size(), size);
    }

    // Where the points of the sheet's figures lie is read off them against
    // the answers that name them; these two name no point and draw none.
    void figuresWithoutPointsDrawNoDisc_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("special task") << "figure-special.jpg";
        QTest::newRow("axes rules") << "axes-rules.jpg";
    }

    void figuresWithoutPointsDrawNoDisc()
    {
        QFETCH(QString, file);
        QCOMPARE(discCentres(asset(file)).size(), 0);
    }

    void axesCrossTheWholePicture_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *grid : {"figure-1.jpg", "figure-2.jpg", "figure-3.jpg", "figure-5.jpg", "figure-special.jpg", "axes-rules.jpg"})
            QTest::newRow(grid) << QString::fromLatin1(grid);
    }

    // Dark blue, two pixels thick on rows 208-209 and columns 249-250. The
    // red line beside the y axis and the special task's outline may darken a
    // few of their pixels to another colour.
    void axesCrossTheWholePicture()
    {
        QFETCH(QString, file);
        const QImage image = asset(file);
        QList<QPoint> axis;
        for (int x = 0; x < kGridWidth - 2; ++x)
            axis << QPoint(x, 208) << QPoint(x, 209);
        for (int y = 2; y < kGridHeight; ++y)
            axis << QPoint(249, y) << QPoint(250, y);
        int blue = 0;
        for (QPoint p : axis) {
            QVERIFY2(qGray(image.pixel(p)) < 120, qPrintable(QStringLiteral("axis gap at (%1, %2)").arg(p.x()).arg(p.y())));
            blue += isDarkBlue(image.pixel(p));
        }
        QVERIFY(blue >= 0.9 * axis.size());

        int beside = 0;
        for (int x = 0; x < kGridWidth; ++x)
            beside += isDarkBlue(image.pixel(x, 206)) + isDarkBlue(image.pixel(x, 211));
        for (int y = 0; y < kGridHeight; ++y)
            beside += isDarkBlue(image.pixel(247, y)) + isDarkBlue(image.pixel(252, y));
        QVERIFY2(beside < 0.1 * axis.size(), qPrintable(QString::number(beside)));
    }

    void linesKeepTheirColours_data() { axesCrossTheWholePicture_data(); }

    // Thin lines come out of compression in their own colours: the red line
    // left of the y axis, from the origin down to y = -3, is red all along,
    // and each axis is dark blue on both sides of the origin alike.
    void linesKeepTheirColours()
    {
        QFETCH(QString, file);
        const QImage image = asset(file);
        for (int y = 211; y <= 269; ++y) {
            const QRgb pixel = image.pixel(248, y);
            QVERIFY2(
                qRed(pixel) >= qMax(qGreen(pixel), qBlue(pixel)) + 80,
                qPrintable(QStringLiteral("red line at row %1 is %2,%3,%4").arg(y).arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel))));
        }
        const struct {
            const char *side;
            QList<QPoint> pixels;
        } sides[] = {
            {"y axis above the origin", column(12, 205)},
            {"y axis below the origin", column(213, 417)},
            {"x axis left of the origin", row(0, 245)},
            {"x axis right of the origin", row(254, 487)},
        };
        for (const auto &[side, pixels] : sides) {
            const auto blue = std::count_if(pixels.begin(), pixels.end(), [&](QPoint p) { return isDarkBlue(image.pixel(p)); });
            QVERIFY2(blue >= 0.95 * pixels.size(),
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels dark blue").arg(side).arg(blue).arg(pixels.size())));
        }
    }

    // A closed, unfilled outline through its four corners and the middles of its sides.
    void specialOutline()
    {
        const QImage image = asset(QStringLiteral("figure-special.jpg"));
        const QList<QPoint> corners{{41, 74}, {248, 168}, {434, 105}, {247, 292}};
        const auto inkNear = [&](QPointF at) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (isBlack(image.pixel(qRound(at.x()) + dx, qRound(at.y()) + dy)))
                        return true;
            return false;
        };
        for (qsizetype i = 0; i < corners.size(); ++i) {
            const QPointF corner = corners[i];
            const QPointF next = corners[(i + 1) % corners.size()];
            QVERIFY(inkNear(corner));
            QVERIFY(inkNear((corner + next) / 2));
        }
        QVERIFY(!isBlack(image.pixel(170, 170)));
        QVERIFY(!isBlack(image.pixel(330, 160)));
    }

    void formulaFillsItsPicture_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *formula :
             {"rules-add-1.jpg", "rules-add-2.jpg", "rules-add-3.jpg", "rules-sub-1.jpg", "rules-sub-2.jpg", "rules-sub-3.jpg",
              "rules-mul-1.jpg", "rules-mul-2.jpg", "rules-mul-3.jpg", "rules-div-1.jpg", "rules-div-2.jpg", "rules-div-3.jpg"})
            QTest::newRow(formula) << QString::fromLatin1(formula);
    }

    // Pale blue at the corners; the dark ink keeps a small margin on every side.
    void formulaFillsItsPicture()
    {
        QFETCH(QString, file);
        const QImage image = asset(file);
        QVERIFY(!image.isNull());
        const QRect whole = image.rect();
        for (QPoint corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()})
            QVERIFY(isPaleBlue(image.pixel(corner)));

        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    ink |= QRect(x, y, 1, 1);
        const QMargins margins(ink.left(), ink.top(), whole.right() - ink.right(), whole.bottom() - ink.bottom());
        for (int margin : {margins.left(), margins.right()})
            QVERIFY2(margin >= 2 && margin <= image.width() / 8, qPrintable(QString::number(margin)));
        for (int margin : {margins.top(), margins.bottom()})
            QVERIFY2(margin >= 2 && margin <= image.height() / 8, qPrintable(QString::number(margin)));
    }
};

QTEST_GUILESS_MAIN(TestMathPictures)
#include "test_math_pictures.moc"
