// The program on a screen that scales the windows twice over (the test runs
// with QT_SCALE_FACTOR=2): windows, their fonts and pictures scale once, the
// text is drawn at the screen's density rather than enlarged, and the sheet
// starts at the top instead of its stored scroll position.
#include <QAbstractButton>
#include <QHash>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include "RunningProgram.h"
#include "Unit1.h"
#include "Unit7.h"

namespace {

const char *const program = "/usr/bin/coordinates-quiz";

// Dark pixels, and among the pixels that differ from the commonest colour
// (the grey box the text stands on) the share of half-covered ones: text
// drawn at a higher density has the same edges over a larger area, text
// enlarged from fewer pixels has edges at least as wide as before.
struct Ink {
    int dark = 0;
    double edgeShare = 0;
};

Ink inkOf(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            ++counts[pixels.pixel(x, y)];
    QRgb ground = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > counts.value(ground))
            ground = count.key();

    Ink ink;
    int marked = 0;
    int edges = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            const int grey = qGray(pixel);
            ink.dark += grey < 128;
            if (pixel != ground) {
                ++marked;
                edges += grey > 40 && grey < 160;
            }
        }
    ink.edgeShare = marked ? double(edges) / marked : 0;
    return ink;
}

// A control of the main menu as the 2x screen shows it, and as a 96 dpi
// screen would.
struct TwoDensities {
    QImage dense;
    QImage plain;
};

TwoDensities drawnTwice(const QString &control)
{
    auto *widget = Form1->Find<QWidget>(control);
    const QImage menu = Form1->grab().toImage();
    QPixmap plain(widget->size());
    plain.setDevicePixelRatio(1);
    widget->render(&plain);
    // Inside a button's bevel and focus frame only its text is left.
    const int frame = qobject_cast<QAbstractButton *>(widget) ? 6 : 0;
    const QRect inside = widget->rect().adjusted(frame, frame, -frame, -frame);
    const QRect dense(widget->mapTo(Form1, inside.topLeft()) * 2, inside.size() * 2);
    return {menu.copy(dense), plain.toImage().copy(inside)};
}

}  // namespace

class HighDensity : public QObject {
    Q_OBJECT
private slots:
    void mainMenuHasTwiceThePixelsOfItsLayout();
    void lettersFillTheDenserPixels_data();
    void lettersFillTheDenserPixels();
    void titleIsSharpNotEnlarged();
    void sheetStartsAtTheTopAndOpensOnItsFirstButton();
};

void HighDensity::mainMenuHasTwiceThePixelsOfItsLayout()
{
    RunningProgram running(program);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    running.showMainWindow();
    // The layout stays in 96 dpi pixels; the screen doubles it once.
    QCOMPARE(Form1->size(), QSize(688, 453));
    const QPixmap shot = Form1->grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), QSize(2 * 688, 2 * 453));
}

void HighDensity::lettersFillTheDenserPixels_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("title") << "Label1";
    QTest::newRow("rules button") << "Button3";
    QTest::newRow("exercises button") << "Button1";
    QTest::newRow("About button") << "Button2";
}

void HighDensity::lettersFillTheDenserPixels()
{
    QFETCH(QString, control);
    RunningProgram running(program);
    running.showMainWindow();
    const TwoDensities drawn = drawnTwice(control);
    // Four times the pixels: letters kept at their pixel size would leave
    // most of them empty.
    const int twice = inkOf(drawn.dense).dark;
    const int once = inkOf(drawn.plain).dark;
    QVERIFY2(twice >= 3 * once, qPrintable(QStringLiteral("%1 dark pixels at 2x, %2 at 1x").arg(twice).arg(once)));
}

void HighDensity::titleIsSharpNotEnlarged()
{
    RunningProgram running(program);
    running.showMainWindow();
    const TwoDensities drawn = drawnTwice("Label1");
    const double twice = inkOf(drawn.dense).edgeShare;
    const double once = inkOf(drawn.plain).edgeShare;
    QVERIFY2(twice < 0.8 * once, qPrintable(QStringLiteral("edge share %1 at 2x, %2 at 1x").arg(twice).arg(once)));
}

void HighDensity::sheetStartsAtTheTopAndOpensOnItsFirstButton()
{
    RunningProgram running(program);
    // Stored 863 down the content, a place that belongs to the 96 dpi screen.
    QCOMPARE(Form7->VertScrollPosition(), 0);
    // Pictures shown at their own size keep it in layout pixels.
    auto *figure = Form7->Find<vcl::TImage>("Image5");
    QCOMPARE(figure->size(), figure->Picture().size());

    running.showMainWindow();
    auto *first = Form7->Find<vcl::TButton>("Button1");
    bool checked = false;
    soon([&] {
        auto closing = qScopeGuard([] { Form7->close(); });
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Form7; }));
        QCOMPARE(QApplication::focusWidget(), first);
        const QRect inView(first->mapTo(Form7->viewport(), QPoint(0, 0)), first->size());
        QVERIFY(QRect(QPoint(0, 0), Form7->ClientSize()).contains(inView));
        QCOMPARE(Form7->VertScrollPosition(), 0);
        checked = true;
    });
    Form1->Find<vcl::TButton>("Button1")->click();
    QVERIFY(checked);
}

QTEST_APPLESS_MAIN(HighDensity)
#include "test_high_density.moc"
