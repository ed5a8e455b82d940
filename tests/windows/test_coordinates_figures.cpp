// The coordinates sheet's questions against the figures their sections name:
// a pupil who looks up the figure that a section's large label names finds
// there the points that the right buttons give, and the figure of task 2
// shows the three points that the task states. A pupil who cannot see the
// figures hears them described, point by point, at every answer button of
// the section, and the description says what the picture shows.
#include <QAccessible>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>

#include "RunningProgram.h"
#include "SheetDriver.h"
#include "Unit7.h"
#include "tests/pictures/GridFigure.h"

using gridFigure::discCentres;
using gridFigure::pointsIn;
using gridFigure::unitsOf;

namespace {

// The figure whose small caption, standing right above it, reads `caption`.
const vcl::TImage *figureCaptioned(const QString &caption)
{
    Form7->ensurePolished();  // its labels measured, as when shown
    for (const vcl::TLabel *label : Form7->Content()->findChildren<vcl::TLabel *>()) {
        if (label->Caption() != caption)
            continue;
        for (const vcl::TImage *image : Form7->Content()->findChildren<vcl::TImage *>()) {
            const int gap = image->y() - (label->y() + label->height());
            if (gap >= 0 && gap < 60 && image->x() < label->x() + label->width() && label->x() < image->x() + image->width())
                return image;
        }
    }
    return nullptr;
}

// The holes of a capital letter, which tell apart the names the figures use.
int holesOf(QChar letter)
{
    return letter == 'B' ? 2 : letter == 'C' ? 0 : 1;
}

// The holes in the name beside a disc, on whichever side it stands: the
// patches of background in the name's box that do not reach the box's edge.
int holesInName(const QImage &figure, QPointF disc)
{
    const auto ink = [&](QPoint p) {
        const QRgb pixel = figure.pixel(p);
        return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) < 160;
    };
    int holes = -1;
    int mostInk = 0;
    for (int side : {-1, 1}) {
        const QRect box = QRect(QPoint(qRound(disc.x()) + side * 18 - 10, qRound(disc.y()) - 12), QSize(21, 25)) & figure.rect();
        QList<QPoint> background;
        int inkCount = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink({x, y}) ? ++inkCount : (background.append({x, y}), 0);
        // Background patches, each flooded from its first pixel.
        QList<QPoint> unseen = background;
        int enclosed = 0;
        while (!unseen.isEmpty()) {
            QList<QPoint> patch{unseen.takeFirst()};
            bool reachesEdge = false;
            for (qsizetype i = 0; i < patch.size(); ++i) {
                const QPoint p = patch[i];
                reachesEdge |= p.x() == box.left() || p.x() == box.right() || p.y() == box.top() || p.y() == box.bottom();
                for (QPoint next : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
                    if (unseen.removeOne(next))
                        patch.append(next);
            }
            enclosed += !reachesEdge;
        }
        if (inkCount > mostInk) {
            mostInk = inkCount;
            holes = enclosed;
        }
    }
    return holes;
}

// Grid steps as a description says them.
const std::map<QString, int> stepWords = {
    {"jedną kratkę", 1}, {"dwie kratki", 2},   {"trzy kratki", 3},  {"cztery kratki", 4},   {"pięć kratek", 5},
    {"sześć kratek", 6}, {"siedem kratek", 7}, {"osiem kratek", 8}, {"dziewięć kratek", 9}, {"dziesięć kratek", 10},
};

struct DescribedPoint {
    QChar name;
    QPoint at;
};

// The points a figure's description names, read back from its words:
// "Punkt A leży cztery kratki w prawo i sześć kratek w górę." An axis the
// point lies on is "na osi ...".
QList<DescribedPoint> pointsDescribed(const QString &description)
{
    static const QRegularExpression sentence(
        QStringLiteral("Punkt (\\w) leży (?:na osi pionowej|(?<x>[\\w ]+?) w (?<across>prawo|lewo))(?: i |, )"
                       "(?:na osi poziomej|(?<y>[\\w ]+?) w (?<up>górę|dół))\\."),
        QRegularExpression::UseUnicodePropertiesOption);
    const auto steps = [](const QRegularExpressionMatch &match, const QString &count, const QString &positive) {
        const QString words = match.captured(count);
        return words.isEmpty() ? 0 : stepWords.at(words) * (match.captured(count == "x" ? "across" : "up") == positive ? 1 : -1);
    };
    QList<DescribedPoint> points;
    for (const QRegularExpressionMatch &match : sentence.globalMatch(description))
        points.append({match.captured(1)[0], QPoint(steps(match, "x", "prawo"), steps(match, "y", "górę"))});
    return points;
}

struct DrawnPoint {
    QPointF at;  // on the figure's scale
    int nameHoles;
};

// The points drawn on a figure.
QList<DrawnPoint> pointsDrawn(const vcl::TImage *figure)
{
    QList<DrawnPoint> points;
    for (QPointF disc : discCentres(figure->Picture().pixels()))
        points.append({unitsOf(disc), holesInName(figure->Picture().pixels(), disc)});
    return points;
}

}  // namespace

class CoordinatesFigures : public QObject {
    Q_OBJECT
private slots:
    void init() { m_program = new RunningProgram("/usr/bin/coordinates-quiz"); }
    void cleanup() { delete m_program; }

    void rightAnswersAreReadOffTheNamedFigure_data();
    void rightAnswersAreReadOffTheNamedFigure();
    void taskTwoFigureShowsTheStatedPoints();
    void figuresAreDescribedAsDrawn_data();
    void figuresAreDescribedAsDrawn();
    void answersSayTheNamedFigure();

private:
    RunningProgram *m_program = nullptr;
};

void CoordinatesFigures::rightAnswersAreReadOffTheNamedFigure_data()
{
    QTest::addColumn<QString>("largeLabel");
    QTest::addColumn<QStringList>("rightButtons");
    QTest::newRow("section 1") << "Label24" << QStringList{"Button1", "Button4", "Button5", "Button7"};
    QTest::newRow("section 3") << "Label28" << QStringList{"Button10", "Button15", "Button17", "Button19"};
    QTest::newRow("section 4") << "Label3" << QStringList{"Button20", "Button21"};
}

// Each right caption is a point of the named figure, read to the nearest
// whole unit or, where the point lies halfway, to either neighbour, and the
// figure draws no other point.
void CoordinatesFigures::rightAnswersAreReadOffTheNamedFigure()
{
    QFETCH(QString, largeLabel);
    QFETCH(QStringList, rightButtons);
    const QString named = Form7->Find<vcl::TLabel>(largeLabel)->Caption();
    const vcl::TImage *figure = figureCaptioned(named);
    QVERIFY2(figure, qPrintable("no figure captioned " + named));
    const QList<DrawnPoint> drawn = pointsDrawn(figure);
    QCOMPARE(drawn.size(), rightButtons.size());
    for (const QString &right : rightButtons) {
        const QString caption = Form7->Find<vcl::TButton>(right)->text();
        const QList<QPoint> answer = pointsIn(caption);
        QCOMPARE(answer.size(), 1);
        const bool read = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPoint &point) {
            return qAbs(point.at.x() - answer[0].x()) <= 0.6 && qAbs(point.at.y() - answer[0].y()) <= 0.6 &&
                   point.nameHoles == holesOf(caption[0]);
        });
        QVERIFY2(read, qPrintable(QStringLiteral("%1 is no point of %2").arg(caption, named)));
    }
}

// "A = (-5,1) , B = (-3,3) , C = (1,3).": the figure shows these points
// under these names, and the right answer is the fourth corner read off it,
// D = A + C - B.
void CoordinatesFigures::taskTwoFigureShowsTheStatedPoints()
{
    const QString named = Form7->Find<vcl::TLabel>("Label26")->Caption();
    const vcl::TImage *figure = figureCaptioned(named);
    QVERIFY2(figure, qPrintable("no figure captioned " + named));
    // A, B and C by the holes of their names.
    const QList<DrawnPoint> drawn = pointsDrawn(figure);
    QCOMPARE(drawn.size(), 3);
    QList<QPoint> abc(3);
    for (const DrawnPoint &point : drawn) {
        const QPoint whole = point.at.toPoint();
        QVERIFY2(QLineF(point.at, whole).length() < 0.2, "a point off the whole units");
        qsizetype letter = -1;
        for (qsizetype i = 0; i < abc.size(); ++i)
            if (holesOf(QChar(char16_t(u'A' + i))) == point.nameHoles)
                letter = i;
        QVERIFY2(letter >= 0, "a name that is none of A, B, C");
        abc[letter] = whole;
    }
    QCOMPARE(abc, pointsIn(Form7->Find<vcl::TMemo>("Memo2")->Lines().value(1)));
    QCOMPARE(pointsIn(Form7->Find<vcl::TButton>("Button8")->text()), QList<QPoint>{abc[0] + abc[2] - abc[1]});
}

void CoordinatesFigures::figuresAreDescribedAsDrawn_data()
{
    QTest::addColumn<QString>("caption");
    for (const char *caption : {"Rysunek 1", "Rysunek 2", "Rysunek 3", "Rysunek 4", "Rysunek 5"})
        QTest::newRow(caption) << caption;
}

// Every point the description names is a disc of the picture, a whole
// number of steps from each axis as read to the nearest step, under that
// name; and the description leaves out no disc.
void CoordinatesFigures::figuresAreDescribedAsDrawn()
{
    QFETCH(QString, caption);
    const vcl::TImage *figure = figureCaptioned(caption);
    QVERIFY(figure);
    const QString description = QAccessible::queryAccessibleInterface(const_cast<vcl::TImage *>(figure))->text(QAccessible::Description);
    const QList<DescribedPoint> described = pointsDescribed(description);
    const QList<DrawnPoint> drawn = pointsDrawn(figure);
    QVERIFY2(!described.isEmpty(), qPrintable("no point in: " + description));
    QCOMPARE(described.size(), drawn.size());
    for (const DescribedPoint &point : described) {
        const bool there = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPoint &disc) {
            return qAbs(disc.at.x() - point.at.x()) <= 0.6 && qAbs(disc.at.y() - point.at.y()) <= 0.6 &&
                   disc.nameHoles == holesOf(point.name);
        });
        QVERIFY2(
            there,
            qPrintable(QStringLiteral("%1 (%2,%3) is not drawn on %4").arg(point.name).arg(point.at.x()).arg(point.at.y()).arg(caption)));
    }
    // Its name lists the points it shows, no more and no fewer.
    QStringList listed, names;
    for (const QString &word : figure->Hint.split(QRegularExpression(QStringLiteral("[ ,]+"))))
        if (word.size() == 1 && word[0].isUpper())
            listed << word;
    for (const DescribedPoint &point : described)
        names << point.name;
    listed.sort();
    names.sort();
    QCOMPARE(listed, names);
}

// The first button a pupil reaches in a section whose large label names a
// figure says that figure's description, and the score panel tells it at
// every button of the section, so a pupil hears it without scrolling down
// to the figure.
void CoordinatesFigures::answersSayTheNamedFigure()
{
    const std::map<QString, QStringList> sectionButtons = {
        {"Label24", {"Button1", "Button2", "Button4", "Button3", "Button5", "Button6", "Button7", "Button12"}},
        {"Label26", {"Button8", "Button13"}},
        {"Label28", {"Button10", "Button11", "Button15", "Button16", "Button17", "Button18", "Button19", "Button23"}},
        {"Label3", {"Button20", "Button22", "Button21", "Button24"}},
        {"Label29", {"Button27", "Button28", "Button25", "Button26"}},
    };
    m_program->showMainWindow();
    for (const auto &[largeLabel, buttons] : sectionButtons) {
        // A sheet opened anew, where no figure was told yet but that of
        // the section the focus comes back to.
        sheetdriver::inSheet([&largeLabel = largeLabel, &buttons = buttons] {
            // The special task's button, in a section of its own.
            auto *elsewhere = Form7->Find<vcl::TButton>("Button29");
            QAccessibleInterface *meter = QAccessible::queryAccessibleInterface(Form7->Find<vcl::TGauge>("Gauge1"));
            const QString named = Form7->Find<vcl::TLabel>(largeLabel)->Caption();
            auto *figure = const_cast<vcl::TImage *>(figureCaptioned(named));
            QVERIFY(figure);
            const QString points = QAccessible::queryAccessibleInterface(figure)->text(QAccessible::Description);
            auto *first = Form7->Find<vcl::TButton>(buttons.front());
            if (QApplication::focusWidget() != first) {
                elsewhere->setFocus();
                first->setFocus();
            }
            QVERIFY2(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name).contains(points),
                     qPrintable(buttons.front() + " does not say " + named));
            for (const QString &button : buttons) {
                elsewhere->setFocus();
                Form7->Find<vcl::TButton>(button)->setFocus();
                QVERIFY2(meter->text(QAccessible::Description).contains(points),
                         qPrintable("the score panel does not tell " + named + " at " + button));
            }
            // Where the focus comes back as the sheet opens again.
            elsewhere->setFocus();
        });
    }
}

QTEST_APPLESS_MAIN(CoordinatesFigures)
#include "test_coordinates_figures.moc"
