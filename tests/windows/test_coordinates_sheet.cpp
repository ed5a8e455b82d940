// The coordinates exercise sheet in a running program: its first view, the
// jumps that answering causes, its text boxes, its score, its stacking, and
// the right answers against the figures the pupil reads them from.
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "SheetDriver.h"
#include "tests/pictures/GridFigure.h"

using namespace sheetdriver;

using gridFigure::pixelOf;
using gridFigure::pointsIn;
using gridFigure::unitsOf;

namespace {

// Types `text` key by key, as a keyboard with Polish letters would.
void type(QWidget *widget, const QString &text)
{
    // The key code is unknown on purpose: the event's text alone carries the letter, so letters
    // such as ż need no key of their own. sendEvent delivers at once, which lets the events live
    // on the stack.
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Every question but task 2, whose worth is left open.
std::vector<engine::Question> questionsButTaskTwo()
{
    std::vector<engine::Question> chosen;
    for (const engine::Question &question : questions())
        if (question.name != "2")
            chosen.push_back(question);
    return chosen;
}

}  // namespace

// Each test, and each row of a test with data, gets a program of its own, so neither score nor
// typed text carries over. Most checks run in functions handed to inSheet, while the sheet is
// open; a failed check there ends only that function.
class CoordinatesSheet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstOpeningScrollsUpToTheFirstButton();
    void hideFirstAnswerJumpsBackToTheFirstOpenQuestion_data();
    void hideFirstAnswerJumpsBackToTheFirstOpenQuestion();
    void tabWalksTheWholeOrderShowingEachControl();
    void wrongAnswersTakeTheirPointsInTheirOwnOrder();
    void rightAnswersAddUp_data();
    void rightAnswersAddUp();
    void typedTaskTextStaysAndTheSpecialTaskTextCannotBeTyped();
    void smallCaptionShowsOnceItsCoveringButtonIsGone();
    void readingAnswersNameThePointsDrawn_data();
    void readingAnswersNameThePointsDrawn();
    void specialAnswerNamesTheOutlinesVertices();
    void taskTwoAnswerCompletesTheParallelogram();

private:
    // Made by init and deleted by cleanup, which Qt Test also calls after a failed test.
    RunningProgram *m_program = nullptr;
};

void CoordinatesSheet::init()
{
    m_program = new RunningProgram("/usr/bin/coordinates-quiz");
    m_program->showMainWindow();
}

void CoordinatesSheet::cleanup()
{
    delete m_program;
    m_program = nullptr;
}

void CoordinatesSheet::firstOpeningScrollsUpToTheFirstButton()
{
    // Read before the sheet is first shown, since showing it replaces the stored position with the
    // first view.
    QCOMPARE(Form7->VertScrollPosition(), storedView());  // as stored, until shown
    inSheet([] {
        QCOMPARE(Form7->focusWidget(), button("Button1"));
        QCOMPARE(Form7->VertScrollPosition(), firstView());
        QCOMPARE(firstView(), button("Button1")->y());  // scrolled up to its top
    });
}

void CoordinatesSheet::hideFirstAnswerJumpsBackToTheFirstOpenQuestion_data()
{
    // Both rows answer the same question with the same two buttons; only which of them is pressed
    // differs, and with it whether the sheet jumps.
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<bool>("jumps");
    QTest::newRow("hide first") << "Button16"
                                << "Button15" << true;
    QTest::newRow("message first") << "Button15"
                                   << "Button16" << false;
}

void CoordinatesSheet::hideFirstAnswerJumpsBackToTheFirstOpenQuestion()
{
    QFETCH(QString, pressed);
    QFETCH(QString, partner);
    QFETCH(bool, jumps);
    inSheet([&] {
        // Scrolled down so that question 1 a) is out of view.
        const int sectionThree = button(pressed)->y() - 40;
        Form7->SetVertScrollPosition(sectionThree);
        // Button1 has to be wholly above the view first, or a jump back to it could not be told
        // from staying in place.
        QVERIFY(button("Button1")->y() + button("Button1")->height() < sectionThree);
        answer(pressed, partner);
        if (jumps) {
            QCOMPARE(QApplication::focusWidget(), button("Button1"));
            QCOMPARE(Form7->VertScrollPosition(), firstView());
        } else {
            // Without a jump the focus rests on no control and the view stays where it was
            // scrolled to.
            QCOMPARE(QApplication::focusWidget(), nullptr);
            QCOMPARE(Form7->VertScrollPosition(), sectionThree);
        }
    });
}

void CoordinatesSheet::tabWalksTheWholeOrderShowingEachControl()
{
    auto *editable = Form7->Find<vcl::TMemo>("Memo2");
    const QStringList task = editable->Lines();
    inSheet([&] {
        // Round the whole order, back to the first control: Tab leaves the
        // editable text box instead of typing a tab into it.
        const QStringList order = tabOrder() << tabOrder().first();
        // The order holds one name more than there are controls, as the first is repeated at the
        // end: controls A, B, C give A, B, C, A and three key presses. The text box must be among
        // them, or the check on its lines would prove nothing.
        QVERIFY(order.contains(editable->objectName()));
        QStringList walked = {focusedName()};
        for (int step = 1; step < order.size(); ++step) {
            // The key goes to whatever has the focus now, so a control that swallows Tab shows up
            // as a repeated name in the walk.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusedName();
            QVERIFY2(whollyInView(QApplication::focusWidget()), qPrintable(walked.last()));
        }
        QCOMPARE(walked, order);
        QCOMPARE(editable->Lines(), task);
    });
}

void CoordinatesSheet::wrongAnswersTakeTheirPointsInTheirOwnOrder()
{
    inSheet([&] {
        // Starts from the highest score so that there are points to take away.
        gauge()->SetProgress(scoringtable::highest);
        int expected = scoringtable::highest;
        for (const engine::Question &question : questionsButTaskTwo()) {
            const Seen seen = answerWrong(question);
            // The expected score is carried from question to question, so a wrong deduction is
            // caught at the question that caused it.
            expected = scoringtable::scoreAfter(expected, wrongPoints(question));
            QCOMPARE(score(), expected);
            QCOMPARE(seen.message, wrongMessage);
            // The buttons listed as hiding first have their pair gone by the time the message is
            // seen; with the others the pair still shows behind it.
            QCOMPARE(seen.pairShown(), !hideFirstButtons().contains(nameOf(question.wrong)));
        }
    });
}

void CoordinatesSheet::rightAnswersAddUp_data()
{
    QTest::addColumn<bool>("withTaskTwo");
    QTest::newRow("all but task 2") << false;
    QTest::newRow("every question") << true;
}

void CoordinatesSheet::rightAnswersAddUp()
{
    QFETCH(bool, withTaskTwo);
    inSheet([&] {
        int total = scoringtable::lowest;
        for (const engine::Question &question : questionsButTaskTwo()) {
            // The answer is given inside the comparison itself, so this line also moves the score.
            QCOMPARE(answerRight(question).message, rightMessageOf(question));
            total = scoringtable::scoreAfter(total, rightPoints(question));
        }
        if (withTaskTwo) {
            QCOMPARE(answer("Button8", "Button13").message, rightMessage);
            // Task 2 is not in the list walked above, so its points are taken straight from the
            // scoring table.
            total = scoringtable::scoreAfter(total, scoringtable::worth("Question").right);
        }
        QCOMPARE(score(), total);
        // The figures, not the buttons, make the bottom of the sheet.
        QVERIFY2(contentHeightDiffers().isEmpty(), qPrintable(contentHeightDiffers()));
        // The bar's range is what does not fit: a content 1000 high in a view of 400 would scroll
        // to 600.
        QCOMPARE(Form7->verticalScrollBar()->maximum(), contentHeight() - Form7->ClientSize().height());
    });
}

void CoordinatesSheet::typedTaskTextStaysAndTheSpecialTaskTextCannotBeTyped()
{
    auto *editable = Form7->Find<vcl::TMemo>("Memo2");
    auto *readOnly = Form7->Find<vcl::TMemo>("Memo1");
    const QStringList task = editable->Lines();
    const QStringList special = readOnly->Lines();
    // The fourth line must exist, because the typed text is expected at its end.
    QCOMPARE(task.size(), 4);
    QCOMPARE(special.size(), 2);
    inSheet([&] {
        // The click goes to the viewport, the child of a text box that receives the mouse.
        QTest::mouseClick(editable->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(editable->hasFocus());
        // The click left the caret near the start; the text has to be typed after the last line.
        editable->moveCursor(QTextCursor::End);
        type(editable, "D = (-1,1) zażółć");

        QTest::mouseClick(readOnly->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(readOnly->hasFocus());
        // A read-only box still lets the caret move, so its text can be walked through with the
        // arrow keys.
        const int caret = readOnly->textCursor().position();
        QTest::keyClick(readOnly, Qt::Key_Right);
        QCOMPARE(readOnly->textCursor().position(), caret + 1);
        type(readOnly, "abcż");
        // Deleting is tried as well as typing, as either could change the text.
        QTest::keyClick(readOnly, Qt::Key_Backspace);
    });
    // Opened a second time in the same program, to see that the typed text outlasts closing the
    // sheet.
    inSheet([&] {
        QCOMPARE(editable->Lines(), QStringList(task.mid(0, 3)) << task[3] + "D = (-1,1) zażółć");
        QCOMPARE(readOnly->Lines(), special);
    });
}

void CoordinatesSheet::smallCaptionShowsOnceItsCoveringButtonIsGone()
{
    QWidget *content = Form7->Content();
    auto *caption = Form7->Find<vcl::TLabel>("Label30");
    const QPoint centre = caption->geometry().center();
    // All of it under the button but its top two pixel rows.
    QVERIFY(button("Button11")->geometry().contains(caption->geometry().adjusted(0, 2, 0, 0)));
    // childAt gives the topmost visible child at a point, here the button. Once the answer has
    // hidden the pair, the same point must give the caption.
    QCOMPARE(content->childAt(centre), button("Button11"));
    inSheet([] { answer("Button10", "Button11"); });
    QCOMPARE(content->childAt(centre), caption);
}

namespace {

QPoint rounded(QPointF units)
{
    // lround takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    return {int(std::lround(units.x())), int(std::lround(units.y()))};
}

bool isBlack(QRgb pixel)
{
    // Judged by the brightest channel, so a dark blue such as (0, 0, 128) is not black although
    // its grey value is low, while (90, 90, 90) is.
    return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) < 110;
}

// A point's disc is the only thing on a figure that is black all over a
// 5x5 square; letters and axes are thinner. Returns the centre of the
// disc nearest to `near` within one unit, or a null point.
QPointF discNear(const QImage &figure, QPointF near)
{
    QList<QPoint> solid;
    // Reaches 25 pixels to each side and 21 up and down. The figure is trimmed by two pixels all
    // round so that the 5x5 square never reads outside it.
    const QRect search = QRectF(near - QPointF(25, 21), QSizeF(50, 42)).toAlignedRect() & figure.rect().adjusted(2, 2, -2, -2);
    for (int y = search.top(); y <= search.bottom(); ++y) {
        for (int x = search.left(); x <= search.right(); ++x) {
            bool black = true;
            for (int dy = -2; dy <= 2 && black; ++dy)
                for (int dx = -2; dx <= 2 && black; ++dx)
                    black = isBlack(figure.pixel(x + dx, y + dy));
            if (black)
                solid.append({x, y});
        }
    }
    if (solid.isEmpty())
        return {};
    const auto distance = [near](QPoint p) { return QLineF(near, p).length(); };
    // Picks out one disc when two lie in the search area; it needs the list not to be empty.
    const QPoint nearest = *std::min_element(solid.begin(), solid.end(), [&](QPoint a, QPoint b) { return distance(a) < distance(b); });
    QPointF sum;
    int count = 0;
    for (const QPoint p : solid) {
        // Keeps the pixels around the nearest one and drops those of another disc: 3 across and 1
        // down counts, 3 across and 2 down does not. The nearest pixel is at 0 from itself, so the
        // count is at least 1.
        if ((p - nearest).manhattanLength() <= 4) {
            sum += p;
            ++count;
        }
    }
    return sum / count;
}

// Rows where black strokes cross a column, each the darkness-weighted
// centre of its run; the dark-blue axes are not black strokes.
QList<double> strokeCentres(const QImage &figure, int column)
{
    QList<double> centres;
    double weight = 0;
    double moment = 0;
    // Goes one row past the bottom, where a white pixel is assumed, so that a stroke touching the
    // lower edge is still closed and added.
    for (int y = 0; y <= figure.height(); ++y) {
        const QRgb pixel = y < figure.height() ? figure.pixel(column, y) : qRgb(255, 255, 255);
        // Grey means that green and blue are each within 30 of red, which leaves out the blue of
        // the axes.
        const bool grey = qAbs(qBlue(pixel) - qRed(pixel)) < 30 && qAbs(qGreen(pixel) - qRed(pixel)) < 30;
        const double darkness = grey && qGray(pixel) < 160 ? 255 - qGray(pixel) : 0;
        if (darkness > 0) {
            weight += darkness;
            // Rows 10, 11 and 12 with darkness 100, 200 and 100 give a moment of 4400 over a
            // weight of 400, so the centre is row 11. The soft edges of a stroke thus count for
            // less than its core.
            moment += darkness * y;
        } else if (weight > 0) {
            centres.append(moment / weight);
            weight = moment = 0;
        }
    }
    return centres;
}

}  // namespace

void CoordinatesSheet::readingAnswersNameThePointsDrawn_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("right");
    QTest::newRow("1a") << "Image2"
                        << "Button1";
    QTest::newRow("1b") << "Image2"
                        << "Button4";
    QTest::newRow("1c") << "Image2"
                        << "Button5";
    QTest::newRow("1d") << "Image2"
                        << "Button7";
    QTest::newRow("3a") << "Image4"
                        << "Button10";
    QTest::newRow("3b") << "Image4"
                        << "Button15";
    QTest::newRow("3c") << "Image4"
                        << "Button17";
    QTest::newRow("3d") << "Image4"
                        << "Button19";
}

void CoordinatesSheet::readingAnswersNameThePointsDrawn()
{
    QFETCH(QString, figure);
    QFETCH(QString, right);
    const QImage picture = Form7->Find<vcl::TImage>(figure)->Picture().pixels();
    const QList<QPoint> named = pointsIn(button(right)->text());
    QCOMPARE(named.size(), 1);
    // The search starts where the answer says the point is, and reaches far enough to find a disc
    // that is somewhat off; the rounding below then decides whether it is the point named.
    const QPointF disc = discNear(picture, pixelOf(named[0]));
    QVERIFY2(!disc.isNull(), "no point drawn near the answer");
    QCOMPARE(rounded(unitsOf(disc)), named[0]);
}

void CoordinatesSheet::specialAnswerNamesTheOutlinesVertices()
{
    const QImage picture = Form7->Find<vcl::TImage>("Image5")->Picture().pixels();
    // Each half of the outline is crossed by an upper and a lower side; two
    // columns per half, clear of the tick labels, give each side's line.
    const QList<double> rows[] = {strokeCentres(picture, 75), strokeCentres(picture, 215), strokeCentres(picture, 290),
                                  strokeCentres(picture, 420)};
    // strokeCentres goes from top to bottom, so with exactly two crossings the first is the upper
    // side and the second the lower. A third stroke in a column would break that.
    for (const QList<double> &crossings : rows)
        QCOMPARE(crossings.size(), 2);
    const auto side = [&](int left, int right, int which) {
        // Must list the same columns in the same order as `rows`, since one index picks from both.
        const int columns[] = {75, 215, 290, 420};
        return QLineF(columns[left], rows[left][which], columns[right], rows[right][which]);
    };
    // Columns 0 and 1 cross the left half, 2 and 3 the right half.
    const QLineF upperLeft = side(0, 1, 0), lowerLeft = side(0, 1, 1);
    const QLineF upperRight = side(2, 3, 0), lowerRight = side(2, 3, 1);
    QList<QPoint> vertices;
    for (const auto &[one, other] :
         {std::pair{lowerLeft, lowerRight}, {upperLeft, lowerLeft}, {upperLeft, upperRight}, {upperRight, lowerRight}}) {
        QPointF meet;
        // The lines run only between the measured columns, 75 to 215 and 290 to 420, so the
        // vertices lie beyond their ends and the crossing must be unbounded.
        QCOMPARE(one.intersects(other, &meet), QLineF::UnboundedIntersection);
        vertices.append(rounded(unitsOf(meet)));
    }
    // Named in the order they are joined, from the bottom one.
    QCOMPARE(pointsIn(button("Button29")->text()), vertices);
}

void CoordinatesSheet::taskTwoAnswerCompletesTheParallelogram()
{
    // "A = (-5,1) , B = (-3,3) , C = (1,3)."
    const QList<QPoint> abc = pointsIn(Form7->Find<vcl::TMemo>("Memo2")->Lines().value(1));
    QCOMPARE(abc.size(), 3);
    // The diagonals of a parallelogram share their middle, so A + C = B + D. Here that gives -5 +
    // 1 + 3 = -1 across and 1 + 3 - 3 = 1 up, the point (-1,1).
    const QPoint d = abc[0] + abc[2] - abc[1];
    QCOMPARE(pointsIn(button("Button8")->text()), QList<QPoint>{d});
    // The other button must not name the same corner, or both answers would be right.
    QVERIFY(pointsIn(button("Button13")->text()) != QList<QPoint>{d});
}

QTEST_APPLESS_MAIN(CoordinatesSheet)
#include "test_coordinates_sheet.moc"
