// The rules menu of fractions-quiz and its four rule windows: which window
// each button opens, how far each one scrolls, their texts and formulas, and
// where a screen reader hears what each formula shows.
#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include "ProgramUnderTest.h"
#include "RunningProgram.h"
#include "Unit1.h"
#include "Unit2.h"

using vcl::Application;

namespace {

// One row of expectations. A row's index is what the data-driven tests carry, and
// picturesAreHeardAfterTheLinesNamingThem also derives a definition name from it.
struct RuleWindow {
    const char *name;
    const char *button;  // of the rules menu
    const char *caption;
    // Scroll range plus visible height must add up to this, so it holds whatever the height of the
    // view.
    int contentHeight;
    int lineCount;
    // A line not listed here must hold no tab at all, so an empty list claims that the whole text
    // is free of them.
    std::vector<std::pair<int, int>> tabs;  // line (from 1), tab characters on it
    // Compared character by character, trailing blanks and tabs included; line numbers count from
    // 1 here too.
    std::vector<std::pair<int, QString>> someLines;
};

// The order matters: row 0 is paired with definition Unit3 and row 3 with Unit6, and row 3 is also
// the one whose captions are expected in mixed case. A row inserted or moved shifts both.
const RuleWindow ruleWindows[] = {
    {"Form3",
     "Button1",
     "Dodawanie Ulamków Zwyklych!",
     908,
     27,
     {},
     {{1, "1. DODAWANIE UŁAMKÓW O TYCH SAMYCH MIANOWNIKACH."},
      {10, "2. DODAWANIE UŁAMKÓW O RÓŻNYCH MIANOWNIKACH."},
      {12, "Aby dodać dwa ułamki o różnych mianownikach, należy sprowadzi? je do "},
      {13, "wspólnego mianownika <wspolnymianownik.html>, a następnie dodać ich "},
      {23, "sumę ułamków. "},
      {26, "RYSUNEK 3"},
      {27, ""}}},
    {"Form4",
     "Button2",
     "Odejmowanie Ulamków Zwyklych!",
     979,
     29,
     {{9, 4}, {19, 4}, {28, 5}},
     {{1, "1.ODEJMOWANIE UŁAMKÓW O TYCH SAMYCH "},
      {2, "MIANOWNIKACH."},
      {11, "2. ODEJMOWANIE UŁAMKÓW O RÓZNYCH MIANOWNIKACH."},
      {24, "całości i różnicę ułamków. "},
      {28, "\t\t\t\t\t"}}},
    {"Form5",
     "Button3",
     "Mnożenie Ulamków Zwyklych!",
     909,
     27,
     {{8, 4}, {17, 5}, {26, 5}},
     {{1, "1.MNOŻENIE UŁAMKA PRZEZ UŁAMEK."},
      {10, "2. MNOŻENIE UŁAMKA PRZEZ LICZBĘ CAŁKOWITĄ."},
      {22, "zamienić ją na ułamek niewłaściwy i wykonać mnożenie. "},
      {25, ""},
      {26, "RYSUNEK 3\t\t\t\t\t"}}},
    {"Form6",
     "Button4",
     "Dzielenie Ulamków Zwyklych!",
     925,
     31,
     {{9, 4}, {18, 3}, {30, 4}},
     {{1, "1.DZIELENIE UŁAMKA PRZEZ UŁAMEK."},
      {5, "odwrotność drugiego ułamka. "},
      {8, "Rysunek 1"},
      {18, "Rysunek 2\t\t\t"},
      {22, "3. DZIELENIE UŁAMKA PRZEZ LICZBĘ MIESZANĄ"},
      {26, "niewłaściwy i wykonać dzielenie. "}}},
};

// Looks a form up in the running program's list, so callers build their RunningProgram first. They
// use the result without a null check, which makes an existing name a precondition.
vcl::TForm *formNamed(const QString &name)
{
    for (vcl::TForm *form : Application->Forms())
        if (form->Name() == name)
            return form;
    return nullptr;
}

// Passes the index instead of the struct, so RuleWindow needs no registration with Qt's meta-type
// system; the form's name labels the row in the test output.
void addRuleWindowRows()
{
    QTest::addColumn<int>("window");
    for (int i = 0; i < int(std::size(ruleWindows)); ++i)
        QTest::newRow(ruleWindows[i].name) << i;
}

// The window system activates a window first, its widgets a little later.
bool activated(vcl::TForm *form)
{
    // False once qWaitFor's default timeout runs out, which callers turn into a failure through
    // QVERIFY.
    return QTest::qWaitFor([form] { return QApplication::activeWindow() == form; });
}

// Runs `inside` once `form`, shown modally, is active, then closes it.
void whileShown(vcl::TForm *form, const std::function<void()> &inside)
{
    // Has to be queued before ShowModal, which does not return until the form is closed. Capturing
    // by reference is sound because this function stays on the stack for that whole time.
    soon([&] {
        // A failing QVERIFY returns from the function it stands in. This inner lambda confines
        // that return, so the close below still happens; without it a failed activation would
        // leave ShowModal waiting.
        [&] {
            QVERIFY(activated(form));
            inside();
        }();
        form->close();
    });
    form->ShowModal();
}

}  // namespace

// Each test builds its own RunningProgram, so scroll positions, focus and open windows do not
// carry over from one test or row to the next.
class RulesWindows : public QObject {
    Q_OBJECT
private slots:
    void eachButtonOpensItsOperation_data() { addRuleWindowRows(); }
    void eachButtonOpensItsOperation();
    void scrollsDownToItsContentHeightOnly_data() { addRuleWindowRows(); }
    void scrollsDownToItsContentHeightOnly();
    void reopensWhereItWasClosed();
    void textTakesNoTypingButTheCaretMoves_data() { addRuleWindowRows(); }
    void textTakesNoTypingButTheCaretMoves();
    void textsAreExact_data() { addRuleWindowRows(); }
    void textsAreExact();
    void picturesAreHeardAfterTheLinesNamingThem_data() { addRuleWindowRows(); }
    void picturesAreHeardAfterTheLinesNamingThem();
    void formulasShowAtTheirSizes_data();
    void formulasShowAtTheirSizes();
    void rulesMenuFitsItsWindow();
    void modalWindowsStackThreeDeep();
};

// Two callbacks nest like the windows do: the outer runs while the rules menu is modal, the inner
// while the rule window is. Each click returns only after the window it opened has closed, so the
// code after a click sees the state one level down.
void RulesWindows::eachButtonOpensItsOperation()
{
    QFETCH(int, window);
    const RuleWindow &rule = ruleWindows[window];
    RunningProgram program;
    program.showMainWindow();
    vcl::TForm *opened = nullptr;
    soon([&] {
        soon([&] {
            // Takes whichever window is modal rather than looking up the expected one, so a button
            // wired to the wrong form shows up in the name comparison.
            opened = qobject_cast<vcl::TForm *>(QApplication::activeModalWidget());
            [&] {
                QVERIFY(opened);
                QVERIFY(activated(opened));
                QCOMPARE(opened->Name(), QString(rule.name));
                QCOMPARE(opened->windowTitle(), QString(rule.caption));
                QVERIFY(opened->Enabled() && !Form1->Enabled() && !Form2->Enabled());
                // First opening: the top of the content, the focus in the text.
                QCOMPARE(opened->VertScrollPosition(), 0);
                QCOMPARE(QApplication::focusWidget(), opened->Find<vcl::TMemo>("Memo1"));
            }();
            // Goes through the modal widget because `opened` is null when that widget is not a
            // vcl::TForm. It stands outside the lambda of checks, so a failed check still lets the
            // click below return.
            QApplication::activeModalWidget()->close();
        });
        Form2->Find<vcl::TButton>(rule.button)->click();
        Form2->close();
    });
    Form1->Find<vcl::TButton>("Button3")->click();
    // `opened` starts as null, so this also fails if the inner callback did not run.
    QVERIFY(opened && opened->isHidden());
    QVERIFY(Form2->isHidden() && Form1->Enabled());
}

void RulesWindows::scrollsDownToItsContentHeightOnly()
{
    QFETCH(int, window);
    const RuleWindow &rule = ruleWindows[window];
    RunningProgram program;
    program.showMainWindow();
    vcl::TForm *form = formNamed(rule.name);
    whileShown(form, [&] {
        QCOMPARE(form->ContentExtent().height(), rule.contentHeight);
        QVERIFY(form->verticalScrollBar()->isVisible());
        QVERIFY(!form->horizontalScrollBar()->isVisible());
        // A hidden bar may still have a range, so invisibility alone would not prove that the
        // window cannot move sideways.
        QCOMPARE(form->horizontalScrollBar()->maximum(), 0);
        const int bottom = form->verticalScrollBar()->maximum();
        // The furthest scroll position is content height less visible height: with 908 of content,
        // a view 400 high would stop at 508.
        QCOMPARE(bottom + form->ClientSize().height(), rule.contentHeight);

        // The background covers the whole content and scrolls with it.
        auto *background = form->Find<vcl::TImage>("Image1");
        QCOMPARE(background->geometry(), QRect(0, 0, form->ClientSize().width(), rule.contentHeight));
        form->SetVertScrollPosition(bottom);
        QCOMPARE(form->VertScrollPosition(), bottom);
        QCOMPARE(background->mapTo(form->viewport(), QPoint(0, 0)), QPoint(0, -bottom));
        const auto *lastFormula = form->Find<vcl::TImage>("Image4");
        // At the furthest position the lower edge of the last formula meets the lower edge of the
        // view, so no empty strip follows it.
        QCOMPARE(lastFormula->mapTo(form->viewport(), QPoint(0, lastFormula->height())).y(), form->ClientSize().height());
    });
}

void RulesWindows::reopensWhereItWasClosed()
{
    // One program serves all four windows here, since the point is that a form keeps its position
    // between two showings.
    RunningProgram program;
    program.showMainWindow();
    for (const RuleWindow &rule : ruleWindows) {
        vcl::TForm *form = formNamed(rule.name);
        int bottom = 0;
        whileShown(form, [&] {
            bottom = form->verticalScrollBar()->maximum();
            form->SetVertScrollPosition(bottom);
        });
        whileShown(form, [&] { QCOMPARE(form->VertScrollPosition(), bottom); });
        // Without this a window that cannot scroll would pass by comparing 0 with 0.
        QVERIFY2(bottom > 0, rule.name);
    }
}

void RulesWindows::textTakesNoTypingButTheCaretMoves()
{
    QFETCH(int, window);
    RunningProgram program;
    program.showMainWindow();
    vcl::TForm *form = formNamed(ruleWindows[window].name);
    whileShown(form, [&] {
        auto *memo = form->Find<vcl::TMemo>("Memo1");
        QVERIFY(memo->hasFocus());
        const QStringList before = memo->Lines();
        const int start = memo->textCursor().position();
        QTest::keyClick(memo, Qt::Key_Down);
        const int down = memo->textCursor().position();
        // Only a forward move is asked for, as the distance depends on the length of the first
        // line; the step right after it must be exactly one position.
        QVERIFY(down > start);
        QTest::keyClick(memo, Qt::Key_Right);
        QCOMPARE(memo->textCursor().position(), down + 1);
        QTest::keyClicks(memo, "xyz");
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space})
            QTest::keyClick(memo, key);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(memo->Lines(), before);
        // Return and Space must not have moved the focus out of the text either.
        QVERIFY(memo->hasFocus());
    });
}

void RulesWindows::textsAreExact()
{
    QFETCH(int, window);
    const RuleWindow &rule = ruleWindows[window];
    RunningProgram program;
    const QStringList lines = formNamed(rule.name)->Find<vcl::TMemo>("Memo1")->Lines();
    // Comes first because a mismatch ends the test here, before the line numbers of the table are
    // used as indexes.
    QCOMPARE(lines.size(), rule.lineCount);
    for (int i = 0; i < lines.size(); ++i) {
        int tabs = 0;
        // Table lines count from 1 and `i` from 0: for Form4 the entry {28, 5} asks for five tabs
        // at i = 27, and i = 0 matches no entry and must have none.
        for (const auto &[line, count] : rule.tabs)
            if (line == i + 1)
                tabs = count;
        QVERIFY2(lines[i].count(QLatin1Char('\t')) == tabs, qPrintable(QString("line %1").arg(i + 1)));
    }
    for (const auto &[line, text] : rule.someLines)
        QCOMPARE(lines[line - 1], text);
}

// Each picture beside a rule's text is heard right after the line that
// names its caption, in the order of the text, wherever its label stands.
void RulesWindows::picturesAreHeardAfterTheLinesNamingThem()
{
    QFETCH(int, window);
    const RuleWindow &rule = ruleWindows[window];
    // The lines naming Image2, Image3 and Image4, as they are spoken.
    const QStringList spokenLines = window == 3 ? QStringList{"Rysunek jeden", "Rysunek dwa", "Rysunek trzy"}
                                                : QStringList{"RYSUNEK jeden", "RYSUNEK dwa", "RYSUNEK trzy"};
    RunningProgram program;
    vcl::TForm *form = formNamed(rule.name);
    // Rows 0 to 3 give Unit3 to Unit6.
    const QJsonObject definition = programundertest::definition(QStringLiteral("Unit%1").arg(window + 3));
    form->show();
    const QString heard = QAccessible::queryAccessibleInterface(form->Find<vcl::TMemo>("Memo1"))->text(QAccessible::Description);
    form->hide();
    // Starting at 0 makes a missing phrase fail as well, since indexOf then returns -1.
    qsizetype after = 0;
    for (int picture = 0; picture < 3; ++picture) {
        // Counting starts at Image2, because Image1 is the background.
        const QString image = QStringLiteral("Image%1").arg(picture + 2);
        // The hint must follow its caption directly, so both are searched for as one string.
        const QString told = spokenLines[picture] + ". " + programundertest::control(definition, image)["Hint"].toString();
        const qsizetype at = heard.indexOf(told);
        QVERIFY2(
            at >= after,
            qPrintable(QStringLiteral("%1 %2 is not heard as \"%3\" after what comes before it: %4").arg(rule.name, image, told, heard)));
        // The next phrase may begin only past the end of this one, which is what enforces the
        // order.
        after = at + told.size();
    }
}

// Pairs the size of the stored picture with that of the control showing it. Width and height scale
// separately: 296 by 141 shown at 289 by 122 is about 98% of the width but 87% of the height. In
// the auto-sized rows both sizes are equal.
void RulesWindows::formulasShowAtTheirSizes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("Form3 Image2 squeezed") << "Form3"
                                           << "Image2" << QSize(296, 141) << QSize(289, 122);
    QTest::newRow("Form3 Image4 widened") << "Form3"
                                          << "Image4" << QSize(192, 99) << QSize(289, 97);
    QTest::newRow("Form4 Image3 stretched") << "Form4"
                                            << "Image3" << QSize(272, 104) << QSize(281, 113);
    QTest::newRow("Form5 Image2 auto-sized") << "Form5"
                                             << "Image2" << QSize(195, 101) << QSize(195, 101);
    QTest::newRow("Form5 Image3 auto-sized") << "Form5"
                                             << "Image3" << QSize(166, 88) << QSize(166, 88);
    QTest::newRow("Form5 Image4 auto-sized") << "Form5"
                                             << "Image4" << QSize(353, 84) << QSize(353, 84);
    QTest::newRow("Form6 Image2 auto-sized") << "Form6"
                                             << "Image2" << QSize(215, 100) << QSize(215, 100);
    QTest::newRow("Form6 Image3 auto-sized") << "Form6"
                                             << "Image3" << QSize(189, 88) << QSize(189, 88);
    QTest::newRow("Form6 Image4 squeezed") << "Form6"
                                           << "Image4" << QSize(496, 84) << QSize(416, 84);
}

void RulesWindows::formulasShowAtTheirSizes()
{
    QFETCH(QString, window);
    QFETCH(QString, image);
    QFETCH(QSize, stored);
    QFETCH(QSize, shown);
    RunningProgram program;
    vcl::TForm *form = formNamed(window);
    auto *formula = form->Find<vcl::TImage>(image);
    QCOMPARE(formula->Picture().size(), stored);
    QCOMPARE(formula->size(), shown);

    // What is painted is the whole picture scaled to the control.
    form->show();
    // Both images are brought to the same pixel format before they are compared.
    const QImage painted = formula->grab().toImage().convertToFormat(QImage::Format_RGB32);
    form->hide();
    const QImage expected =
        formula->Picture().pixels().scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    // Guards the loops below, which read both images at the same coordinates.
    QCOMPARE(painted.size(), shown);
    int differing = 0;
    // Compares grey levels with a wide tolerance, so small differences in smoothing do not count;
    // only a gap above 96 of 255 does. Fewer than one pixel in fifty may differ so: at 289 by 122
    // that is 35258 / 50 = 705, so 704 still passes.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (std::abs(qGray(painted.pixel(x, y)) - qGray(expected.pixel(x, y))) > 96)
                ++differing;
    QVERIFY2(differing < shown.width() * shown.height() / 50, qPrintable(QString("%1 pixels differ").arg(differing)));
}

void RulesWindows::rulesMenuFitsItsWindow()
{
    RunningProgram program;
    program.showMainWindow();
    whileShown(Form2, [] {
        QVERIFY(!Form2->verticalScrollBar()->isVisible());
        QVERIFY(!Form2->horizontalScrollBar()->isVisible());
        QCOMPARE(Form2->ClientSize(), QSize(688, 446));
    });
}

// Main menu, rules menu and a rule window: each modal over the one below,
// which is disabled until the one above closes.
void RulesWindows::modalWindowsStackThreeDeep()
{
    RunningProgram program;
    program.showMainWindow();
    bool reachedRuleWindow = false;
    soon([&] {
        QVERIFY(Form2->isVisible() && Form2->Modal());
        QVERIFY(!Form1->Enabled());
        soon([&] {
            // Checked at the end, because the assertions in this callback would prove nothing if
            // it did not run.
            reachedRuleWindow = true;
            QVERIFY(Form3->isVisible() && Form3->Enabled());
            QVERIFY(!Form1->Enabled() && !Form2->Enabled());
            Form3->close();
        });
        // Returns once Form3 has closed, so the next checks see only the top level undone: Form2
        // enabled again, Form1 still waiting for Form2.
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

// This main creates no QApplication. The _data functions run before a test builds its
// RunningProgram, so they keep to the static table and constants and touch no window.
QTEST_APPLESS_MAIN(RulesWindows)
#include "test_rules_windows.moc"
