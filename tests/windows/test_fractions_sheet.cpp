// The fractions exercise sheet as the pupil meets it: scrolling and focus,
// answering every question, the score meter's pixels, and the arithmetic
// behind every right answer.
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <random>

#include "SheetDriver.h"

using namespace sheetdriver;

namespace {

// The meter as painted off screen and as it stands in the shown window,
// scrolled to the top for the moment.
std::vector<QImage> gaugePictures()
{
    const int position = Form7->VertScrollPosition();
    Form7->SetVertScrollPosition(0);
    const QRect place(gauge()->mapTo(Form7, QPoint(0, 0)), gauge()->size());
    std::vector<QImage> pictures = {gauge()->render(), Form7->grab(place).toImage()};
    Form7->SetVertScrollPosition(position);
    return pictures;
}

bool black(const QImage &image, int x, int y)
{
    return (image.pixel(x, y) & 0xffffff) == 0;
}

bool white(const QImage &image, int x, int y)
{
    return (image.pixel(x, y) & 0xffffff) == 0xffffff;
}

// Where the bar of the 185-pixel meter ends at each percentage: the first
// inner column left white (columns 1 up to it are black). At 10, 15, 20 ...
// the neighbouring formulas (width w, w - 2, rounding) draw other columns.
const std::map<int, int> barEnds = {{0, 1},   {5, 9},   {10, 18}, {15, 27},  {20, 36},  {25, 46},
                                    {30, 55}, {35, 64}, {50, 92}, {65, 119}, {95, 174}, {100, 184}};

// The columns where the bar of `percent` may end: its own where one is
// written, else any from the column written for the percentage below it to
// that for the one above, so that whatever a worth adds up to is checked.
std::pair<int, int> barEndsAt(int percent)
{
    const auto above = barEnds.lower_bound(percent);
    if (above != barEnds.end() && above->first == percent)
        return {above->second, above->second};
    if (above == barEnds.end() || above == barEnds.begin())
        return {-1, -1};
    return {std::prev(above)->second, above->second};
}

// Checks the frame, the bar and that the text shows in the centre.
void checkGauge(const QImage &image, int percent)
{
    const auto [first, last] = barEndsAt(percent);
    QVERIFY2(first >= 0, qPrintable(QString("%1% is off the meter").arg(percent)));
    QCOMPARE(image.size(), QSize(185, 33));
    const int w = image.width();
    const int h = image.height();
    for (int x = 0; x < w; ++x)
        QVERIFY2(black(image, x, 0) && black(image, x, h - 1), qPrintable(QString("frame column %1").arg(x)));
    for (int y = 0; y < h; ++y)
        QVERIFY2(black(image, 0, y) && black(image, w - 1, y), qPrintable(QString("frame row %1").arg(y)));

    // Rows 2 and h-3 lie away from the text. The bar ends at the first white
    // column, which is the same in each row.
    int bound = 1;
    while (bound < w - 1 && black(image, bound, 1))
        ++bound;
    QVERIFY2(bound >= first && bound <= last,
             qPrintable(QString("the bar ends at column %1 at %2%, not within %3..%4").arg(bound).arg(percent).arg(first).arg(last)));
    for (int y : {1, 2, h - 3, h - 2}) {
        for (int x = 1; x < w - 1; ++x) {
            const bool inBar = x < bound;
            QVERIFY2(inBar ? black(image, x, y) : white(image, x, y), qPrintable(QString("pixel %1,%2 at %3%").arg(x).arg(y).arg(percent)));
        }
    }

    // The text inverts the bar: dark letters on white, light ones on black.
    int inverted = 0;
    for (int y = h / 2 - 5; y <= h / 2 + 5; ++y)
        for (int x = w / 2 - 15; x <= w / 2 + 15; ++x)
            inverted += bound > x ? !black(image, x, y) : !white(image, x, y);
    QVERIFY2(inverted > 10, qPrintable(QString("no text at %1%").arg(percent)));
}

void checkGaugeEverywhere(int percent)
{
    for (const QImage &image : gaugePictures()) {
        checkGauge(image, percent);
        if (QTest::currentTestFailed())
            return;
    }
}

// An exact fraction, kept in lowest terms.
struct Fraction {
    long long num = 0;
    long long den = 1;

    Fraction(long long n = 0, long long d = 1) : num(n), den(d)
    {
        const long long g = std::gcd(num, den);
        num /= g;
        den /= g;
    }
    Fraction operator+(Fraction o) const { return {num * o.den + o.num * den, den * o.den}; }
    Fraction operator-(Fraction o) const { return {num * o.den - o.num * den, den * o.den}; }
    Fraction operator*(Fraction o) const { return {num * o.num, den * o.den}; }
    Fraction operator/(Fraction o) const { return {num * o.den, den * o.num}; }
    bool operator==(Fraction o) const { return num == o.num && den == o.den; }
    QString text() const { return QStringLiteral("%1/%2").arg(num).arg(den); }
};

// Numbers as the sheet writes them: "W   n/d" (a whole part, blanks, a
// fraction), "n/d", "W", or a decimal with a comma.
const QString numberPattern = QStringLiteral(R"((\d+)\s+(\d+)/(\d+)|(\d+)/(\d+)|(\d+),(\d+)|(\d+))");

Fraction numberOf(const QRegularExpressionMatch &m)
{
    if (m.capturedLength(1))
        return Fraction(m.captured(1).toLongLong()) + Fraction(m.captured(2).toLongLong(), m.captured(3).toLongLong());
    if (m.capturedLength(4))
        return {m.captured(4).toLongLong(), m.captured(5).toLongLong()};
    if (m.capturedLength(6)) {
        long long scale = 1;
        for (int digit = 0; digit < m.capturedLength(7); ++digit)
            scale *= 10;
        return Fraction(m.captured(6).toLongLong()) + Fraction(m.captured(7).toLongLong(), scale);
    }
    return {m.captured(8).toLongLong()};
}

// The value of an answer caption; nothing if it is not one number.
std::optional<Fraction> answerValue(const QString &caption)
{
    static const QRegularExpression answer(QStringLiteral("^(?:%1)(?: zl)?$").arg(numberPattern));
    const auto match = answer.match(caption);
    if (!match.hasMatch())
        return std::nullopt;
    return numberOf(match);
}

// The value of a question caption such as "b) 3    3/4 + 1    1/2=" or
// "a) 7/8 liczby 32:", lettered or not, worked out left to right; nothing
// if a part of it is not understood.
std::optional<Fraction> questionValue(const QString &caption)
{
    static const QRegularExpression framing(QStringLiteral(R"(^(?:[a-z]\))?\s*(.*?)\s*[=:]\s*$)"));
    static const QRegularExpression token(QStringLiteral(R"(\s*(?:%1|([*:+\-]|liczby)))").arg(numberPattern));
    const auto framed = framing.match(caption);
    if (!framed.hasMatch())
        return std::nullopt;
    const QString task = framed.captured(1);
    std::optional<Fraction> value;
    QString pendingOperator;
    int at = 0;
    while (at < task.size()) {
        const auto m = token.match(task, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch() || m.capturedLength() == 0)
            return std::nullopt;
        at = m.capturedEnd();
        if (m.capturedLength(9)) {
            if (!value || !pendingOperator.isEmpty())
                return std::nullopt;
            pendingOperator = m.captured(9);
            continue;
        }
        const Fraction operand = numberOf(m);
        if (!value) {
            value = operand;
        } else if (pendingOperator == QLatin1String("*") || pendingOperator == QLatin1String("liczby")) {
            value = *value * operand;
        } else if (pendingOperator == QLatin1String(":")) {
            value = *value / operand;
        } else if (pendingOperator == QLatin1String("+")) {
            value = *value + operand;
        } else if (pendingOperator == QLatin1String("-")) {
            value = *value - operand;
        } else {
            return std::nullopt;  // two numbers without an operator
        }
        pendingOperator.clear();
    }
    if (!pendingOperator.isEmpty())
        return std::nullopt;
    return value;
}

}  // namespace

class FractionsSheet : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningShowsTheFirstButtonAndAnEmptyMeter();
    void hideFirstAnswerMovesTheViewToTheFirstOpenButton();
    void tabWalksTheWholeOrderShowingEachControl();
    void wheelDoesNotScrollTheSheet();
    void everyRightAnswerAddsUp();
    void everyWrongAnswerKeepsTheScoreAtTheBottom();
    void meterKeepsTheScoreWithinItsBounds_data();
    void meterKeepsTheScoreWithinItsBounds();
    void meterBarEndsAtItsColumn();
    void meterIsRepaintedBeforeTheBoxOpens();
    void coinsAreWholeWhereverTheSheetIsScrolled();
    void reopenedSheetKeepsScorePairsAndPosition();
    void parserReadsTheSheetsNotation_data();
    void parserReadsTheSheetsNotation();
    void everyRightAnswerIsArithmeticallyRight();
    void itemsDoNotOverlapAndCoinsLieBehind();
};

void FractionsSheet::firstOpeningShowsTheFirstButtonAndAnEmptyMeter()
{
    RunningProgram program;
    program.showMainWindow();
    QCOMPARE(Form7->VertScrollPosition(), storedView());
    inSheet([] {
        QCOMPARE(Form7->VertScrollPosition(), firstView());
        QCOMPARE(focusedName(), QString("Button1"));
        QCOMPARE(score(), scoringtable::lowest);
        checkGaugeEverywhere(scoringtable::lowest);
    });
}

void FractionsSheet::hideFirstAnswerMovesTheViewToTheFirstOpenButton()
{
    RunningProgram program;
    program.showMainWindow();
    inSheet([] {
        // Far down, with question 1a still open; in the middle of the tab
        // order, so the next control in it is not Button1.
        button("Button22")->setFocus();
        QVERIFY(whollyInView(button("Button22")));
        QVERIFY(!whollyInView(button("Button1")));
        const Seen seen = answer("Button22", "Button20");
        QCOMPARE(seen.message, wrongMessage);
        QVERIFY(!seen.pressedVisible && !seen.partnerVisible);
        QCOMPARE(focusedName(), QString("Button1"));
        QVERIFY(whollyInView(button("Button1")));

        // A message-first answer gives the focus up only after its box.
        button("Button25")->setFocus();
        const int before = Form7->VertScrollPosition();
        QVERIFY(!whollyInView(button("Button1")));
        const Seen kept = answer("Button25", "Button26");
        QVERIFY(kept.pairShown());
        QCOMPARE(Form7->VertScrollPosition(), before);
        QCOMPARE(focusedName(), QString());
    });
}

void FractionsSheet::tabWalksTheWholeOrderShowingEachControl()
{
    RunningProgram program;
    program.showMainWindow();
    inSheet([] {
        // Round the whole order, back to the first control.
        const QStringList order = tabOrder() << tabOrder().first();
        QStringList walked = {focusedName()};
        for (int step = 1; step < order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusedName();
            QVERIFY2(whollyInView(QApplication::focusWidget()), qPrintable(walked.last()));
            const QRect rect = contentRect(QApplication::focusWidget());
            // Down to the text box: its bottom edge becomes the view's.
            if (walked.last() == QLatin1String("Memo1"))
                QCOMPARE(view().second, rect.bottom() + 1);
            // Back up to Button5: its top edge becomes the view's.
            if (walked.last() == QLatin1String("Button5"))
                QCOMPARE(view().first, rect.top());
        }
        QCOMPARE(walked, order);
    });
}

void FractionsSheet::wheelDoesNotScrollTheSheet()
{
    RunningProgram program;
    program.showMainWindow();
    inSheet([] {
        Form7->SetVertScrollPosition(300);
        // Over the bare sheet, over a text box and over a button, both ways.
        for (QWidget *target :
             {Form7->viewport(), static_cast<QWidget *>(Form7->Find<vcl::TMemo>("Memo1")), static_cast<QWidget *>(button("Button8"))}) {
            for (const int notches : {-3, 3}) {
                const QPointF at = QRectF(target->rect()).center();
                QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(target, &wheel);
                QVERIFY2(Form7->VertScrollPosition() == 300, qPrintable(target->objectName()));
            }
        }
    });
}

void FractionsSheet::everyRightAnswerAddsUp()
{
    RunningProgram program;
    program.showMainWindow();
    std::vector<engine::Question> shuffled = questions();
    QCOMPARE(shuffled.size(), size_t(15));
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(2024));
    inSheet([&] {
        const int range = Form7->verticalScrollBar()->maximum();
        int expected = scoringtable::lowest;
        for (const engine::Question &question : shuffled) {
            expected = scoringtable::scoreAfter(expected, rightPoints(question));
            const Seen seen = answerRight(question);
            QCOMPARE(seen.message, rightMessageOf(question));
            QCOMPARE(seen.score, expected);
            QVERIFY2(seen.pairShown(), question.right.c_str());
        }
        QCOMPARE(score(), expected);
        checkGaugeEverywhere(expected);
        QVERIFY2(contentHeightDiffers().isEmpty(), qPrintable(contentHeightDiffers()));
        QCOMPARE(Form7->verticalScrollBar()->maximum(), range);
    });
}

void FractionsSheet::everyWrongAnswerKeepsTheScoreAtTheBottom()
{
    RunningProgram program;
    program.showMainWindow();
    inSheet([] {
        int messages = 0;
        for (const engine::Question &question : questions()) {
            const Seen seen = answerWrong(question);
            messages += seen.message == wrongMessage;
            QCOMPARE(seen.score, scoringtable::lowest);
            // Behind the box a hide-first pair is already gone, any other still there.
            const bool shown = !hideFirstButtons().contains(nameOf(question.wrong));
            QVERIFY2(seen.pressedVisible == shown && seen.partnerVisible == shown, question.wrong.c_str());
        }
        QCOMPARE(messages, 15);
        QCOMPARE(score(), scoringtable::lowest);
        checkGaugeEverywhere(scoringtable::lowest);
    });
}

void FractionsSheet::meterKeepsTheScoreWithinItsBounds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<int>("shown");
    using scoringtable::highest, scoringtable::lowest;
    // A cut answer starts a point short of what would keep it within bounds.
    const int specialTaskCut = highest - scoringtable::worth("SpecialTask").right + 1;
    const int wrongAnswerCut = lowest - scoringtable::worth("Question").wrong - 1;
    QTest::newRow("right answer at the top is lost") << highest << "Button1"
                                                     << "Button2" << highest;
    QTest::newRow("special task cut at the top") << specialTaskCut << "Button29"
                                                 << "Button30" << highest;
    QTest::newRow("wrong answer at the bottom") << lowest << "Button2"
                                                << "Button1" << lowest;
    QTest::newRow("wrong answer cut at the bottom") << wrongAnswerCut << "Button2"
                                                    << "Button1" << lowest;
}

// The sheet adds the answer's points to the meter as they are; the meter
// alone keeps its value within its bounds.
void FractionsSheet::meterKeepsTheScoreWithinItsBounds()
{
    QFETCH(int, start);
    QFETCH(QString, pressed);
    QFETCH(QString, partner);
    QFETCH(int, shown);
    RunningProgram program;
    program.showMainWindow();
    inSheet([&] {
        gauge()->SetProgress(start);
        QCOMPARE(answer(pressed, partner).score, shown);
        QCOMPARE(score(), shown);
        checkGaugeEverywhere(shown);
    });
}

void FractionsSheet::meterBarEndsAtItsColumn()
{
    RunningProgram program;
    program.showMainWindow();
    inSheet([] {
        for (const auto &[percent, end] : barEnds) {
            gauge()->SetProgress(percent);
            checkGaugeEverywhere(percent);
            if (QTest::currentTestFailed())
                return;
        }
    });
}

// The meter as the window system holds the sheet's pixels when a message box
// is shown: that is what the pupil sees behind the box until it is closed,
// however long the box's own loop takes to get round to pending repaints.
class MeterWhenABoxShows : public QObject {
public:
    QImage picture;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched) && picture.isNull()) {
            const QPoint at = gauge()->mapTo(Form7, QPoint(0, 0));
            picture = Form7->screen()->grabWindow(Form7->winId(), at.x(), at.y(), gauge()->width(), gauge()->height()).toImage();
        }
        return false;
    }
};

void FractionsSheet::meterIsRepaintedBeforeTheBoxOpens()
{
    RunningProgram program;
    program.showMainWindow();
    inSheet([] {
        Form7->SetVertScrollPosition(0);
        // Painted to the window system only once exposed.
        QVERIFY(QTest::qWaitForWindowExposed(Form7));
        const int start = 15;
        gauge()->SetProgress(start);
        MeterWhenABoxShows seen;
        qApp->installEventFilter(&seen);
        answer("Button1", "Button2");
        qApp->removeEventFilter(&seen);
        QVERIFY(!seen.picture.isNull());
        checkGauge(seen.picture, scoringtable::scoreAfter(start, scoringtable::worth("Question").right));
    });
}

// The coins behind the sheet are decoded only as far down as the sheet has
// been shown; what it shows in the middle is drawn whole all the same, as
// it is once the whole picture has been decoded.
void FractionsSheet::coinsAreWholeWhereverTheSheetIsScrolled()
{
    RunningProgram program;
    program.showMainWindow();
    inSheet([] {
        QVERIFY(QTest::qWaitForWindowExposed(Form7));
        Form7->SetVertScrollPosition(Form7->verticalScrollBar()->maximum() / 2);
        const QImage shown = Form7->grab().toImage();
        Form7->Find<vcl::TImage>(QStringLiteral("Image1"))->Picture().pixels();
        QCOMPARE(Form7->grab().toImage(), shown);
    });
}

void FractionsSheet::reopenedSheetKeepsScorePairsAndPosition()
{
    RunningProgram program;
    program.showMainWindow();
    inSheet([] {
        answer("Button6", "Button5");  // wrong at the bottom stays there
        QCOMPARE(score(), scoringtable::lowest);
        answer("Button7", "Button12");
        Form7->SetVertScrollPosition(40);
    });
    inSheet([] {
        const int right = scoringtable::scoreAfter(scoringtable::lowest, scoringtable::worth("Question").right);
        QCOMPARE(score(), right);
        checkGaugeEverywhere(right);
        for (const char *name : {"Button5", "Button6", "Button7", "Button12"})
            QVERIFY2(button(name)->isHidden(), name);
        QVERIFY(button("Button8")->isVisible());
        QCOMPARE(Form7->VertScrollPosition(), 40);
        QCOMPARE(focusedName(), QString("Button1"));
    });
}

void FractionsSheet::parserReadsTheSheetsNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("value");  // empty: not understood
    QTest::newRow("mixed number") << "6       174/216" << false << "245/36";
    QTest::newRow("money") << "17,5 zl" << false << "35/2";
    QTest::newRow("two numbers") << "6 2 1/2" << false << "";
    QTest::newRow("of a number") << "b) 1    1/2 liczby 18:" << true << "27/1";
    QTest::newRow("left to right") << "c) 1/4 * 7/8 * 13/5=" << true << "91/160";
    QTest::newRow("subtraction") << "b) 8    1/3 - 2      5/6=" << true << "11/2";
    QTest::newRow("division without a blank") << "b)3/10 : 1/3=" << true << "9/10";
    QTest::newRow("missing operator") << "a) 7/9 4 =" << true << "";
    QTest::newRow("unknown word") << "a) 7/9 razy 4 =" << true << "";
}

void FractionsSheet::parserReadsTheSheetsNotation()
{
    QFETCH(QString, text);
    QFETCH(bool, question);
    QFETCH(QString, value);
    const auto parsed = question ? questionValue(text) : answerValue(text);
    QCOMPARE(parsed ? parsed->text() : QString(), value);
}

void FractionsSheet::everyRightAnswerIsArithmeticallyRight()
{
    RunningProgram program;
    for (const engine::Question &question : questions()) {
        std::optional<Fraction> expected;
        if (!isSpecial(question)) {
            expected = questionValue(Form7->Find<vcl::TLabel>(nameOf(question.askedBy))->Caption());
        } else {
            // A 12 m trunk cut into 1/3 m pieces takes one cut fewer than
            // there are pieces, each cut paid 1/2 zl.
            const Fraction pieces = Fraction(12) / Fraction(1, 3);
            expected = (pieces - Fraction(1)) * Fraction(1, 2);
        }
        QVERIFY2(expected, question.name.c_str());
        const auto right = answerValue(button(nameOf(question.right))->text());
        const auto wrong = answerValue(button(nameOf(question.wrong))->text());
        QVERIFY2(right && wrong, question.name.c_str());
        QVERIFY2(*right == *expected, qPrintable(QString("%1: %2, not %3").arg(nameOf(question.right), right->text(), expected->text())));
        QVERIFY2(!(*wrong == *expected), question.wrong.c_str());
    }
}

void FractionsSheet::itemsDoNotOverlapAndCoinsLieBehind()
{
    RunningProgram program;
    const QObjectList &items = Form7->Content()->children();
    QCOMPARE(items.first()->objectName(), QString("Image1"));
    QVERIFY2(contentHeightDiffers().isEmpty(), qPrintable(contentHeightDiffers()));
    const QStringList framed = {"Label4", "Gauge1"};
    for (int i = 1; i < items.size(); ++i) {
        const auto *a = qobject_cast<QWidget *>(items[i]);
        for (int j = i + 1; j < items.size(); ++j) {
            const auto *b = qobject_cast<QWidget *>(items[j]);
            if (a->objectName() == QLatin1String("Bevel1") && framed.contains(b->objectName())) {
                QVERIFY(a->geometry().contains(b->geometry()));
                continue;
            }
            QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
}

QTEST_APPLESS_MAIN(FractionsSheet)
#include "test_fractions_sheet.moc"
