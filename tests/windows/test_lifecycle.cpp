// Window lifecycle of a whole program, any registered one: creation order,
// modal stacking, closing, terminating and destruction. The windows are
// those its tests.json lists, in their order of creation.
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include "Program.h"
#include "RunningProgram.h"
#include "Unit1.h"
#include "Unit10.h"
#include "vcl/MessageBox.h"

using vcl::Application;

namespace {

// Names in creation order, which the first test compares directly and the terminate test reverses
// to get the order of destruction.
QStringList windows()
{
    return programundertest::expected()["windows"].toVariant().toStringList();
}

}  // namespace

// Tests that need windows build their own RunningProgram, whose scope bounds the life of the
// forms. ShowModal(), Run() and message boxes block, so what has to happen meanwhile is handed to
// soon() beforehand and runs inside the loop that the blocking call starts.
class Lifecycle : public QObject {
    Q_OBJECT
private slots:
    void windowsAreCreatedHiddenInOrder();
    void titleFollowsTheExecutable_data();
    void titleFollowsTheExecutable();
    void aVisibleWindowCannotBeShownModally();
    void closingThroughTheFrameCancels();
    void closingTheMainWindowEndsTheProgram();
    void disabledWindowIgnoresItsCloseBox();
    void terminateEndsEveryLoopInnermostFirst();
    void reopenedWindowKeepsItsState();
    void errorInAHandlerIsShownAndTheProgramGoesOn();
};

void Lifecycle::windowsAreCreatedHiddenInOrder()
{
    RunningProgram program;
    QStringList names;
    for (vcl::TForm *form : Application->Forms()) {
        names << form->Name();
        QVERIFY(form->isHidden());
    }
    // Compared as whole lists, so a missing, additional or misplaced window fails; the joined
    // names serve only the message.
    QVERIFY2(names == windows(),
             qPrintable(programundertest::disagreement(names.join(", "), QStringLiteral("windows"), windows().join(", "))));
    QCOMPARE(Application->MainForm(), Form1);
    QCOMPARE(exerciseSheet()->ClassName(), QString("TForm7"));
}

void Lifecycle::titleFollowsTheExecutable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/fractions-quiz"
                           << "fractions-quiz";
    // The extension goes and the letters after the first become small. The first letter is kept as
    // it is, not raised: the row above stays "fractions-quiz".
    QTest::newRow("capitals") << "/opt/FRACTIONS-QUIZ.EXE"
                              << "Fractions-quiz";
    // The cut is at the first full stop, not the last, so "Coordinates.quiz.bin" does not become
    // "Coordinates.quiz".
    QTest::newRow("first full stop") << "Coordinates.quiz.bin"
                                     << "Coordinates";
}

void Lifecycle::titleFollowsTheExecutable()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(vcl::titleFromExecutable(path), title);
}

void Lifecycle::aVisibleWindowCannotBeShownModally()
{
    RunningProgram program;
    program.showMainWindow();
    try {
        Form1->ShowModal();
        // Reached only if ShowModal() returns without throwing.
        QFAIL("a visible window was shown modally");
    } catch (const vcl::EInvalidOperation &error) {
        QCOMPARE(QString(error.what()), QString("Cannot make a visible window modal"));
    }
}

void Lifecycle::closingThroughTheFrameCancels()
{
    RunningProgram program;
    program.showMainWindow();
    soon([] { AboutBox->close(); });
    QCOMPARE(AboutBox->ShowModal(), int(vcl::mrCancel));
    // The second showing has to give its own result; the mrCancel of the first must not linger.
    soon([] { QTest::keyClick(AboutBox->Find<vcl::TButton>("OKButton"), Qt::Key_Return); });
    QCOMPARE(AboutBox->ShowModal(), int(vcl::mrOk));
    QVERIFY(AboutBox->isHidden());
}

// Run() returns, so main() ends with exit code 0. Should it not, the
// fallback ends the loop after a while and the test fails instead of hanging.
void Lifecycle::closingTheMainWindowEndsTheProgram()
{
    RunningProgram program;
    bool fellBack = false;
    // Unlike other tests, this one does not call showMainWindow(): Run() has to show the window,
    // which the callback checks before closing it.
    soon([] {
        QVERIFY(Form1->isVisible());
        Form1->close();
    });
    QTimer::singleShot(10000, [&fellBack] {
        fellBack = true;
        Application->Terminate();
    });
    Application->Run();
    QVERIFY(!fellBack);
    QVERIFY(Application->Terminated());
}

void Lifecycle::disabledWindowIgnoresItsCloseBox()
{
    RunningProgram program;
    program.showMainWindow();
    soon([] {
        Form1->close();  // disabled below the sheet: nothing happens
        QVERIFY(!Application->Terminated());
        // Checked again on a later turn of the loop, in case the ending had only been queued.
        // Closing the sheet then lets ShowModal() below return.
        soon([] {
            QVERIFY(!Application->Terminated());
            exerciseSheet()->close();
        });
    });
    exerciseSheet()->ShowModal();
    QVERIFY(Form1->isVisible());
}

void Lifecycle::terminateEndsEveryLoopInnermostFirst()
{
    // Both lists are declared outside the inner block because the destroyed handlers still write
    // to them while the program is being torn down at its end.
    QStringList ended;
    QStringList destroyed;
    {
        RunningProgram program;
        // The name is copied at connection time: QObject emits destroyed from its own destructor,
        // when the TForm part is already gone and Name() can no longer be called.
        for (vcl::TForm *form : Application->Forms())
            QObject::connect(form, &QObject::destroyed, [&destroyed, name = form->Name()] { destroyed << name; });
        // Each level queues the next before it blocks, so four loops end up nested: Run(), rules,
        // sheet and message box. A line is added to ended only after its blocking call returns,
        // which makes the list a record of the unwinding order.
        soon([&] {
            // Main menu -> rules -> the sheet over them -> message box, then the end.
            soon([&] {
                soon([&] {
                    soon([] { Application->Terminate(); });
                    vcl::showInformation("Information", "still open");
                    ended << "message box";
                });
                ended << QString("sheet %1").arg(exerciseSheet()->ShowModal());
            });
            ended << QString("rules %1").arg(rulesWindow()->ShowModal());
        });
        Application->Run();
        // Checked inside the block, while the forms still exist.
        QVERIFY(rulesWindow()->isHidden() && exerciseSheet()->isHidden());
        QVERIFY(!openMessageBox());
    }
    QCOMPARE(ended, QStringList({"message box", "sheet 2", "rules 2"}));
    QStringList lastFirst = windows();
    std::reverse(lastFirst.begin(), lastFirst.end());
    QCOMPARE(destroyed, lastFirst);
}

void Lifecycle::reopenedWindowKeepsItsState()
{
    RunningProgram program;
    program.showMainWindow();
    vcl::TForm *rules = rulesWindow();
    soon([rules] {
        rules->resize(600, 300);
        rules->SetVertScrollPosition(100);
        rules->move(rules->pos() + QPoint(20, 10));
        rules->close();
    });
    rules->ShowModal();
    // Position and scroll are noted after the first closing and compared after the second, so the
    // test asks for the same values back, whatever they are. The size is held to the exact 600 by
    // 300.
    const QPoint place = rules->pos();
    const int scroll = rules->VertScrollPosition();
    soon([rules] { rules->close(); });
    rules->ShowModal();
    QCOMPARE(rules->pos(), place);
    QCOMPARE(rules->size(), QSize(600, 300));
    QCOMPARE(rules->VertScrollPosition(), scroll);
}

void Lifecycle::errorInAHandlerIsShownAndTheProgramGoesOn()
{
    RunningProgram program;
    program.showMainWindow();
    QString shown;
    soon([&] {
        QMessageBox *box = openMessageBox();
        // Leaves only the callback, before the null pointer is used; shown then stays empty and
        // the comparison at the end fails.
        QVERIFY(box);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    auto *button = Form1->Find<vcl::TButton>("Button2");
    // Replaces the button's own handler for this program. click() returns only once the error's
    // message box has been answered, hence the callback queued above.
    button->OnClick = [](TObject *) { throw std::runtime_error("broken handler"); };
    button->click();
    QCOMPARE(shown, QString("broken handler"));
    QVERIFY(Form1->isVisible());
}

// This main() creates no application object, so a test that touches windows has to construct
// RunningProgram first.
QTEST_APPLESS_MAIN(Lifecycle)
#include "test_lifecycle.moc"
