// The rules window of coordinates-quiz: one picture of the axes on the
// background, scrolling only when the window is made too small for it.
#include <QScrollBar>
#include <QTest>

#include "Program.h"
#include "RunningProgram.h"
#include "Unit1.h"

using vcl::Application;

namespace {

const QRect axesPlace(104, 32, 500, 418);

// Runs `inside` while the rules window is open from the main menu.
void whileOpen(RunningProgram &program, const std::function<void()> &inside)
{
    program.showMainWindow();
    soon([&] {
        inside();
        RulesWindow()->close();
    });
    Form1->Find<vcl::TButton>("Button3")->click();
    QVERIFY(RulesWindow()->isHidden() && Form1->Enabled());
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
    whileOpen(program, [] {
        QCOMPARE(QApplication::activeModalWidget(), RulesWindow());
        QVERIFY(!Form1->Enabled());
        QCOMPARE(RulesWindow()->windowTitle(), QString("Ragulki Wspólrzędnych"));
        QCOMPARE(RulesWindow()->pos(), QPoint(241, 119));
        QCOMPARE(RulesWindow()->ClientSize(), QSize(688, 478));
        QVERIFY(!RulesWindow()->verticalScrollBar()->isVisible());
        QVERIFY(!RulesWindow()->horizontalScrollBar()->isVisible());
        auto *axes = RulesWindow()->Find<vcl::TImage>("Image2");
        QCOMPARE(axes->geometry(), axesPlace);
        QCOMPARE(axes->Picture().size(), axesPlace.size());
        QCOMPARE(RulesWindow()->Find<vcl::TImage>("Image1")->geometry(), QRect(0, 0, 688, 478));
    });
}

void CoordinatesRules::tabMovesTheFocusNowhere()
{
    RunningProgram program("/usr/bin/coordinates-quiz.bin");
    whileOpen(program, [] {
        QVERIFY(RulesWindow()->TabOrder().empty());
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(RulesWindow(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(!focused || !RulesWindow()->isAncestorOf(focused));
        }
        QCOMPARE(RulesWindow()->VertScrollPosition(), 0);
        QVERIFY(RulesWindow()->isVisible());
    });
}

void CoordinatesRules::scrollBarsComeWhenThePictureDoesNotFit_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    QTest::newRow("enlarged") << QSize(900, 700) << false << false;
    QTest::newRow("just fits") << QSize(604, 450) << false << false;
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
        RulesWindow()->resize(client);
        QCOMPARE(RulesWindow()->horizontalScrollBar()->isVisible(), across);
        QCOMPARE(RulesWindow()->verticalScrollBar()->isVisible(), down);

        // The background follows the window; the axes picture keeps its
        // place and can be reached to its far corner.
        const QSize view = RulesWindow()->ClientSize();
        QCOMPARE(RulesWindow()->Find<vcl::TImage>("Image1")->geometry(), QRect(QPoint(0, 0), view.expandedTo(QSize(604, 450))));
        auto *axes = RulesWindow()->Find<vcl::TImage>("Image2");
        QCOMPARE(axes->geometry(), axesPlace);
        RulesWindow()->horizontalScrollBar()->setValue(RulesWindow()->horizontalScrollBar()->maximum());
        RulesWindow()->SetVertScrollPosition(RulesWindow()->verticalScrollBar()->maximum());
        const QPoint farCorner = axes->mapTo(RulesWindow()->viewport(), QPoint(axes->width(), axes->height()));
        QVERIFY(farCorner.x() <= view.width() && farCorner.y() <= view.height());
        RulesWindow()->resize(688, 478);
    });
}

QTEST_APPLESS_MAIN(CoordinatesRules)
#include "test_coordinates_rules.moc"
