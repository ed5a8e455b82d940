// The rules window of coordinates-quiz: one picture of the axes on the
// background, scrolling only when the window is made too small for it.
#include <QScrollBar>
#include <QTest>

#include "Program.h"
#include "RunningProgram.h"
#include "Unit1.h"

using vcl::Application;

namespace {

// The far corner lies at 104 + 500 = 604 across and 32 + 418 = 450 down, the smallest client area
// that shows the picture without scroll bars.
const QRect axesPlace(104, 32, 500, 418);

// Runs `inside` while the rules window is open from the main menu.
void whileOpen(RunningProgram &program, const std::function<void()> &inside)
{
    program.showMainWindow();
    // Queued before the click, because the click returns only once the modal rules window is
    // closed. A check that fails in `inside` leaves only that function, so the window is still
    // closed and the click can return.
    soon([&] {
        inside();
        rulesWindow()->close();
    });
    Form1->Find<vcl::TButton>("Button3")->click();
    QVERIFY(rulesWindow()->isHidden() && Form1->Enabled());
}

}  // namespace

class CoordinatesRules : public QObject {
    Q_OBJECT
private slots:
    void opensWholeAtItsDesignSize();
    void tabMovesTheFocusNowhere();
    void scrollBarsComeWhenThePictureDoesNotFit_data();
    void scrollBarsComeWhenThePictureDoesNotFit();
};

void CoordinatesRules::opensWholeAtItsDesignSize()
{
    RunningProgram program("/usr/bin/coordinates-quiz.bin");
    // The main window stays disabled while the rules are open, and whileOpen checks that it is
    // enabled again afterwards.
    whileOpen(program, [] {
        QCOMPARE(QApplication::activeModalWidget(), rulesWindow());
        QVERIFY(!Form1->Enabled());
        QCOMPARE(rulesWindow()->windowTitle(), QString("Ragulki Wspólrzędnych"));
        QCOMPARE(rulesWindow()->pos(), QPoint(241, 119));
        QCOMPARE(rulesWindow()->ClientSize(), QSize(688, 478));
        QVERIFY(!rulesWindow()->verticalScrollBar()->isVisible());
        QVERIFY(!rulesWindow()->horizontalScrollBar()->isVisible());
        auto *axes = rulesWindow()->Find<vcl::TImage>("Image2");
        QCOMPARE(axes->geometry(), axesPlace);
        QCOMPARE(axes->Picture().size(), axesPlace.size());
        QCOMPARE(rulesWindow()->Find<vcl::TImage>("Image1")->geometry(), QRect(0, 0, 688, 478));
    });
}

void CoordinatesRules::tabMovesTheFocusNowhere()
{
    RunningProgram program("/usr/bin/coordinates-quiz.bin");
    whileOpen(program, [] {
        // With no control in the tab order, each Tab must leave the focus outside the window's
        // children and neither scroll nor close the window.
        QVERIFY(rulesWindow()->TabOrder().empty());
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(rulesWindow(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(!focused || !rulesWindow()->isAncestorOf(focused));
        }
        QCOMPARE(rulesWindow()->VertScrollPosition(), 0);
        QVERIFY(rulesWindow()->isVisible());
    });
}

void CoordinatesRules::scrollBarsComeWhenThePictureDoesNotFit_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    QTest::newRow("enlarged") << QSize(900, 700) << false << false;
    QTest::newRow("just fits") << QSize(604, 450) << false << false;
    // One short of the 604 needed across. The height of 478 keeps 28 rows to spare over 450, so
    // the horizontal bar can take its room without calling up the vertical one.
    QTest::newRow("one pixel too narrow") << QSize(603, 478) << true << false;
    QTest::newRow("one pixel too low") << QSize(688, 449) << false << true;
    QTest::newRow("too small both ways") << QSize(400, 300) << true << true;
}

void CoordinatesRules::scrollBarsComeWhenThePictureDoesNotFit()
{
    QFETCH(QSize, client);
    QFETCH(bool, across);
    QFETCH(bool, down);
    RunningProgram program("/usr/bin/coordinates-quiz.bin");
    whileOpen(program, [&] {
        rulesWindow()->resize(client);
        QCOMPARE(rulesWindow()->horizontalScrollBar()->isVisible(), across);
        QCOMPARE(rulesWindow()->verticalScrollBar()->isVisible(), down);

        // The background follows the window; the axes picture keeps its
        // place and can be reached to its far corner.
        const QSize view = rulesWindow()->ClientSize();
        // The background is never smaller than the picture's extent: a view of 900 by 700 gives
        // 900 by 700, while one of 400 by 300 or less gives 604 by 450.
        QCOMPARE(rulesWindow()->Find<vcl::TImage>("Image1")->geometry(), QRect(QPoint(0, 0), view.expandedTo(QSize(604, 450))));
        auto *axes = rulesWindow()->Find<vcl::TImage>("Image2");
        QCOMPARE(axes->geometry(), axesPlace);
        rulesWindow()->horizontalScrollBar()->setValue(rulesWindow()->horizontalScrollBar()->maximum());
        rulesWindow()->SetVertScrollPosition(rulesWindow()->verticalScrollBar()->maximum());
        // The point (width, height) is one past the last pixel, so it may equal the view's size
        // but not exceed it. It is mapped after both bars are set to their ends, which is what
        // brings the corner in.
        const QPoint farCorner = axes->mapTo(rulesWindow()->viewport(), QPoint(axes->width(), axes->height()));
        QVERIFY(farCorner.x() <= view.width() && farCorner.y() <= view.height());
        rulesWindow()->resize(688, 478);
    });
}

QTEST_APPLESS_MAIN(CoordinatesRules)
#include "test_coordinates_rules.moc"
