// The main menu and the About box of both programs: texts, keyboard use,
// focus after a window closes, scrolling, the About box's placement, and
// the pictures built into each program.
#include <QDirIterator>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "ProgramUnderTest.h"
#include "RunningProgram.h"
#include "Unit1.h"
#include "Unit10.h"
#include "vcl/ClassicLook.h"
#include "vcl/Jpeg.h"
#include "vcl/Pictures.h"

using vcl::Application;
using vcl::TButton;

using namespace programundertest;

// The main menu's texts as the program's definition gives them, and its
// product as the tests expect it.
static const char *const program = executable();
// These constants are initialised from top to bottom before main() runs. The title is read out of
// menu, so menu has to stay above it.
static const QJsonObject menu = definition(QStringLiteral("Unit1"));
static const QString title = control(menu, QStringLiteral("Label1"))["Caption"].toString();
// The expected product name is stored without the exclamation mark that the About box shows.
static const QString product = expected()["product"].toString() + QLatin1Char('!');

// The order Button1, Button3, Button2 has to match the list built in showsItsOwnTexts(), since the
// two are compared position by position.
static QStringList captions()
{
    QStringList captions;
    for (const char *name : {"Button1", "Button3", "Button2"})
        captions << control(menu, QString::fromLatin1(name))["Caption"].toString();
    return captions;
}

static TButton *button(vcl::TForm *form, const char *name)
{
    return form->Find<TButton>(name);
}

// Each test starts a fresh RunningProgram for the same executable, so focus, sizes and window
// positions begin anew. Keys are sent to whichever widget has the focus at that moment, as a
// user's would be. A Return that opens a window blocks until that window closes, so the callback
// that inspects and closes it is always queued first.
class MainMenu : public QObject {
    Q_OBJECT
private slots:
    void showsItsOwnTexts();
    void drawsWithItsBuiltInFacesOnly();
    void iconFromTheProgramsIconFile();
    void keysWalkTheTabOrder_data();
    void keysWalkTheTabOrder();
    void enterOpensAndFocusComesBack_data();
    void enterOpensAndFocusComesBack();
    void escapeDoesNothing();
    void titlePictureLeavesItsStripsToTheBackground();
    void everyBuiltInPictureDecodes();
    void scrollBarsWhenTheClientIsTooSmall();
    void labelTooWideForTheWindowBringsAScrollBar();
    void aboutBoxIsCentredOnceThenStaysWhereItWasLeft();
    void aboutBoxClosesWithEnterButNotEscape();
};

void MainMenu::showsItsOwnTexts()
{
    RunningProgram running(program);
    QCOMPARE(Form1->windowTitle(), QString("Zorbinek By Gorlax"));
    QCOMPARE(QStringList({button(Form1, "Button1")->text(), button(Form1, "Button3")->text(), button(Form1, "Button2")->text()}),
             captions());
    auto *label = Form1->Find<vcl::TLabel>("Label1");
    QCOMPARE(label->Caption(), title);
    // Sized to the whole text, leading blanks included, once the window is
    // made ready to show.
    Form1->ensurePolished();
    // The width must equal the advance of the complete caption; a label that trimmed the leading
    // blanks would come out narrower.
    QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(title));
    QCOMPARE(label->height(), 32);
    const QString shown = AboutBox->Find<vcl::TLabel>("ProductName")->Caption();
    QVERIFY2(shown == product, qPrintable(disagreement(shown, QStringLiteral("product"), product)));
    QCOMPARE(AboutBox->Find<vcl::TLabel>("Version")->Caption(), QString("Version: " PROJECT_VERSION));
    // From top to bottom: rules, exercises, About.
    QVERIFY(button(Form1, "Button3")->y() < button(Form1, "Button1")->y());
    QVERIFY(button(Form1, "Button1")->y() < button(Form1, "Button2")->y());
}

void MainMenu::drawsWithItsBuiltInFacesOnly()
{
    RunningProgram running(program);
    QStringList families = QFontDatabase::families();
    // The comparison depends on order, so the families are sorted to match the alphabetical list
    // below. A face too many fails as surely as one missing.
    families.sort();
    // Besides the generic names that the toolkit always lists.
    QCOMPARE(families, QStringList({"Comic Neue", "Liberation Sans", "MS Sans Serif", "Monospace", "Sans Serif", "Serif", "Tahoma"}));
    // The message boxes too, which take the program's font.
    QCOMPARE(QFontInfo(QApplication::font()).family(), QString("MS Sans Serif"));
    QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 13);
}

void MainMenu::iconFromTheProgramsIconFile()
{
    RunningProgram running(program);
    // The whole list is compared, so a size missing from the icon or one added to it fails.
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
}

void MainMenu::keysWalkTheTabOrder_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("visited");
    // Focus starts on Button1, so each list ends there: three keys make one full round and show
    // that the walk wraps.
    const QStringList forward = {"Button3", "Button2", "Button1"};
    const QStringList backward = {"Button2", "Button3", "Button1"};
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << forward;
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << forward;
    QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << forward;
    // Qt reports Tab with Shift held as Key_Backtab, so that is the key to send together with the
    // modifier.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << backward;
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << backward;
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << backward;
}

void MainMenu::keysWalkTheTabOrder()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, visited);
    RunningProgram running(program);
    running.showMainWindow();
    QCOMPARE(QApplication::focusWidget(), button(Form1, "Button1"));
    QVERIFY(button(Form1, "Button1")->isDefault());
    QStringList seen;
    for (int i = 0; i < visited.size(); ++i) {
        // The focus widget is looked up afresh for each press because the press before it has
        // moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        seen << QApplication::focusWidget()->objectName();
        // The default button has to travel with the focus, so that Enter presses the button the
        // user is on.
        QVERIFY(static_cast<TButton *>(QApplication::focusWidget())->isDefault());
    }
    QCOMPARE(seen, visited);
}

void MainMenu::enterOpensAndFocusComesBack_data()
{
    // Number of Down presses from Button1, following the forward order of the tab walk: 1 reaches
    // Button3 and 2 reaches Button2.
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("opened");
    QTest::newRow("exercises") << 0 << "Button1"
                               << "Form7";
    QTest::newRow("rules") << 1 << "Button3"
                           << "Form2";
    QTest::newRow("About") << 2 << "Button2"
                           << "AboutBox";
}

void MainMenu::enterOpensAndFocusComesBack()
{
    QFETCH(int, downs);
    QFETCH(QString, opener);
    QFETCH(QString, opened);
    RunningProgram running(program);
    running.showMainWindow();
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QString shown;
    // Runs while the Return below is still being handled. It notes which window besides the main
    // one is visible and closes it, without which the key press would not return.
    soon([&] {
        for (vcl::TForm *form : Application->Forms()) {
            if (form->isVisible() && form != Form1) {
                shown = form->Name();
                form->close();
            }
        }
        // close() has been called, but the modal call has not yet returned, so the main window is
        // still disabled here. It is enabled again once the key press returns.
        QVERIFY(!Form1->Enabled());
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(shown, opened);
    QVERIFY(Form1->Enabled());
    // Focus has to be back on the button that opened the window, not on the first in the tab
    // order.
    QCOMPARE(QApplication::focusWidget()->objectName(), opener);
}

void MainMenu::escapeDoesNothing()
{
    RunningProgram running(program);
    running.showMainWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(Form1->isVisible());
    QCOMPARE(QApplication::focusWidget(), button(Form1, "Button1"));
    for (vcl::TForm *form : Application->Forms())
        QVERIFY(form == Form1 || form->isHidden());
}

void MainMenu::titlePictureLeavesItsStripsToTheBackground()
{
    RunningProgram running(program);
    running.showMainWindow();
    auto *picture = Form1->Find<vcl::TImage>("Image2");
    // The control covers x 272 to 680 and y 128 to 432, while the 400 by 300 picture reaches only
    // x 671 and y 427. That leaves the strips sampled below, which begin at x 672 and y 428.
    QCOMPARE(picture->geometry(), QRect(272, 128, 409, 305));
    QCOMPARE(picture->Picture().size(), QSize(400, 300));
    // The window is captured with and without the picture, so the strips can be checked against
    // the real background without knowing its colours.
    const QImage with = Form1->grab().toImage();
    picture->hide();
    const QImage without = Form1->grab().toImage();
    picture->show();
    // The 9 px on the right and the 5 px at the bottom show the background.
    for (const QPoint &p : {QPoint(672, 140), QPoint(680, 420), QPoint(300, 428), QPoint(676, 432)})
        QCOMPARE(with.pixel(p), without.pixel(p));
    // Counter-check near the middle of the picture: were it not drawn at all, the strip
    // comparisons above would pass for nothing.
    QVERIFY(with.pixel(QPoint(471, 278)) != without.pixel(QPoint(471, 278)));
    // The title label is an opaque grey box.
    auto *label = Form1->Find<vcl::TLabel>("Label1");
    // The caption starts with blanks, so a point 2 px inside the corner falls on the box and not
    // on a letter.
    QCOMPARE(QColor(with.pixel(label->geometry().topLeft() + QPoint(2, 2))), vcl::systemColor(vcl::SystemColor::ButtonFace));
}

// Pictures are decoded only when first drawn: a damaged one must fail here,
// not in front of a pupil. Each decodes whole at the size its header gives.
void MainMenu::everyBuiltInPictureDecodes()
{
    RunningProgram running(program);
    int pictures = 0;
    // The iterator advances through next() in the body, so it must be called exactly once per
    // round; the loop header only counts.
    for (QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.jpg")}, QDir::Files); it.hasNext(); ++pictures) {
        try {
            const vcl::Picture picture = vcl::Picture::open(it.next());
            QVERIFY2(!picture.size().isEmpty(), qPrintable(picture.path()));
            // pixels() gives the decoded picture, whose size has to agree with the one known
            // beforehand.
            QCOMPARE(picture.pixels().size(), picture.size());
        } catch (const vcl::EJpegError &error) {
            QFAIL(error.what());
        }
    }
    // Without this, a resource folder with no matching files would skip the loop and pass.
    QVERIFY(pictures > 0);
}

void MainMenu::scrollBarsWhenTheClientIsTooSmall()
{
    RunningProgram running(program);
    running.showMainWindow();
    QCOMPARE(Form1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Form1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    Form1->resize(600, Form1->height());
    QCOMPARE(Form1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The range is the content's width less the visible width. The content ends at 681, the right
    // edge of Image2 (272 + 409), so a client 600 wide leaves 81 to scroll.
    QCOMPARE(Form1->horizontalScrollBar()->maximum(), 681 - Form1->ClientSize().width());
    // One resize checks both directions: 900 is wide enough to drop the horizontal bar, while 400
    // is less than the content's height of 433 (128 + 305), leaving 33 for a client of that
    // height.
    Form1->resize(900, 400);
    QCOMPARE(Form1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Form1->verticalScrollBar()->maximum(), 433 - Form1->ClientSize().height());
    // The background follows the client area.
    Form1->resize(1000, 700);
    QCOMPARE(Form1->Find<vcl::TImage>("Image1")->size(), QSize(1000, 700));
}

// A label on a hidden window measures its text when the window is first
// made ready to show, and the window is laid out again with it; a caption
// changed after that resizes the label at once.
void MainMenu::labelTooWideForTheWindowBringsAScrollBar()
{
    RunningProgram running(program);
    auto *label = Form1->Find<vcl::TLabel>("Label1");
    const QString wide(80, QLatin1Char('W'));
    label->SetCaption(wide);
    Form1->ensurePolished();
    const int width = QFontMetrics(label->font()).horizontalAdvance(wide);
    QCOMPARE(label->width(), width);
    QCOMPARE(Form1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The label now reaches further right than Image2, so its own right edge sets the range
    // instead of 681.
    QCOMPARE(Form1->horizontalScrollBar()->maximum(), label->x() + width - Form1->ClientSize().width());
    // No second ensurePolished() here: the label has to take its new width from the caption change
    // alone.
    label->SetCaption(title);
    QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(title));
}

void MainMenu::aboutBoxIsCentredOnceThenStaysWhereItWasLeft()
{
    RunningProgram running(program);
    running.showMainWindow();
    QPoint first;
    soon([&] {
        // A failed comparison returns from the callback at once. The guard closes the box on that
        // path too; otherwise the key press that opened it would never return.
        auto closing = qScopeGuard([] { AboutBox->close(); });
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = AboutBox->frameGeometry();
        first = frame.topLeft();
        QCOMPARE(AboutBox->size(), QSize(298, 213));
        // Centring is measured on the frame, borders and title bar included, not on the 298 by 213
        // client size.
        QCOMPARE(frame.left(), (screen.width() - frame.width()) / 2);
        QCOMPARE(frame.top(), (screen.height() - frame.height()) / 2);
        // Moved only after the centred position has been noted, and before the guard closes the
        // box, so the next showing has a different place to keep.
        AboutBox->move(40, 50);
    });
    // Two Downs lead from Button1 over Button3 to Button2, which opens the About box.
    QTest::keyClick(button(Form1, "Button1"), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Still null if the callback never got as far as reading the frame.
    QVERIFY(!first.isNull());
    QPoint second;
    soon([&] {
        auto closing = qScopeGuard([] { AboutBox->close(); });
        second = AboutBox->pos();
        // Until the box is active, the focus widget may not yet be its button, and the Return
        // would go astray.
        QVERIFY(QTest::qWaitForWindowActive(AboutBox));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // One Return is enough this time, as focus came back to Button2 when the box closed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(second, QPoint(40, 50));
}

void MainMenu::aboutBoxClosesWithEnterButNotEscape()
{
    RunningProgram running(program);
    running.showMainWindow();
    bool stayedOpen = false;
    soon([&] {
        QVERIFY(QTest::qWaitForWindowActive(AboutBox));
        QCOMPARE(QApplication::focusWidget(), button(AboutBox, "OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Noted between the two keys, because after ShowModal() returns the box is hidden
        // whichever key closed it.
        stayedOpen = AboutBox->isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // mrOk shows that the box was closed through its button by Return, not cancelled by Escape.
    QCOMPARE(AboutBox->ShowModal(), int(vcl::mrOk));
    QVERIFY(stayedOpen);
}

QTEST_APPLESS_MAIN(MainMenu)
#include "test_main_menu.moc"
