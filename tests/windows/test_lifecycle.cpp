// Window lifecycle of a whole program: creation order, modal stacking,
// closing, terminating and destruction.
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "RunningProgram.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit2.h"
#include "Unit7.h"
#include "vcl/MessageBox.h"

using vcl::Application;

class Lifecycle : public QObject {
    Q_OBJECT
private slots:
    void windowsAreCreatedHiddenInOrder();
    void titleFollowsTheExecutable_data();
    void titleFollowsTheExecutable();
    void modalWindowsStackThreeDeep();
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
    QCOMPARE(names, QStringList({"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "AboutBox"}));
    QCOMPARE(Application->MainForm(), Form1);
    QCOMPARE(Form7->ClassName(), QString("TForm7"));
}

void Lifecycle::titleFollowsTheExecutable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/fractions-quiz" << "fractions-quiz";
    QTest::newRow("capitals") << "/opt/FRACTIONS-QUIZ.EXE" << "Fractions-quiz";
    QTest::newRow("first full stop") << "Coordinates.quiz.bin" << "Coordinates";
}

void Lifecycle::titleFollowsTheExecutable()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(vcl::titleFromExecutable(path), title);
}

void Lifecycle::modalWindowsStackThreeDeep()
{
    RunningProgram program;
    program.showMainWindow();
    bool reachedRuleWindow = false;
    soon([&] {
        QVERIFY(Form2->isVisible() && Form2->Modal());
        QVERIFY(!Form1->Enabled());
        soon([&] {
            reachedRuleWindow = true;
            QVERIFY(Form3->isVisible() && Form3->Enabled());
            QVERIFY(!Form1->Enabled() && !Form2->Enabled());
            Form3->close();
        });
        Form2->Find<vcl::TButton>("Button1")->click();
        QVERIFY(Form3->isHidden());
        QVERIFY(Form2->Enabled() && !Form1->Enabled());
        Form2->close();
    });
    Form1->Find<vcl::TButton>("Button3")->click();
    QVERIFY(reachedRuleWindow);
    QVERIFY(Form2->isHidden() && !Form2->Modal());
    QVERIFY(Form1->Enabled() && Form1->isVisible());
}

void Lifecycle::aVisibleWindowCannotBeShownModally()
{
    RunningProgram program;
    program.showMainWindow();
    try {
        Form1->ShowModal();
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
    soon([] { QVERIFY(Form1->isVisible()); Form1->close(); });
    QTimer::singleShot(10000, [&fellBack] { fellBack = true; Application->Terminate(); });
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
        soon([] { QVERIFY(!Application->Terminated()); Form7->close(); });
    });
    Form7->ShowModal();
    QVERIFY(Form1->isVisible());
}

void Lifecycle::terminateEndsEveryLoopInnermostFirst()
{
    QStringList ended;
    QStringList destroyed;
    {
        RunningProgram program;
        for (vcl::TForm *form : Application->Forms())
            QObject::connect(form, &QObject::destroyed, [&destroyed, name = form->Name()] { destroyed << name; });
        soon([&] {
            // Main menu -> rules menu -> rule window -> message box, then the end.
            soon([&] {
                soon([&] {
                    soon([] { Application->Terminate(); });
                    vcl::ShowInformation("still open");
                    ended << "message box";
                });
                ended << QString("Form3 %1").arg(Form3->ShowModal());
            });
            ended << QString("Form2 %1").arg(Form2->ShowModal());
        });
        Application->Run();
        QVERIFY(Form2->isHidden() && Form3->isHidden());
        QVERIFY(!openMessageBox());
    }
    QCOMPARE(ended, QStringList({"message box", "Form3 2", "Form2 2"}));
    QCOMPARE(destroyed, QStringList({"AboutBox", "Form7", "Form6", "Form5", "Form4", "Form3", "Form2", "Form1"}));
}

void Lifecycle::reopenedWindowKeepsItsState()
{
    RunningProgram program;
    program.showMainWindow();
    soon([] {
        Form3->SetVertScrollPosition(100);
        Form3->move(Form3->pos() + QPoint(20, 10));
        Form3->resize(600, 300);
        Form3->close();
    });
    Form3->ShowModal();
    const QPoint place = Form3->pos();
    const int scroll = Form3->VertScrollPosition();
    soon([] { Form3->close(); });
    Form3->ShowModal();
    QCOMPARE(Form3->pos(), place);
    QCOMPARE(Form3->size(), QSize(600, 300));
    QCOMPARE(Form3->VertScrollPosition(), scroll);
}

void Lifecycle::errorInAHandlerIsShownAndTheProgramGoesOn()
{
    RunningProgram program;
    program.showMainWindow();
    QString shown;
    soon([&] {
        QMessageBox *box = openMessageBox();
        QVERIFY(box);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    auto *button = Form1->Find<vcl::TButton>("Button2");
    button->OnClick = [](TObject *) { throw std::runtime_error("broken handler"); };
    button->click();
    QCOMPARE(shown, QString("broken handler"));
    QVERIFY(Form1->isVisible());
}

QTEST_APPLESS_MAIN(Lifecycle)
#include "test_lifecycle.moc"
