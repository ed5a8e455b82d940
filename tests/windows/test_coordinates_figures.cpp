// The coordinates sheet's questions against the figures their sections name:
// a pupil who looks up the figure that a section's large label names finds
// there the points that the right buttons give, and the figure of task 2
// shows the three points that the task states.
#include <QTest>

#include <algorithm>

#include "RunningProgram.h"
#include "Unit7.h"
#include "tests/pictures/GridFigure.h"

using gridFigure::discCentres;
using gridFigure::pointsIn;
using gridFigure::unitsOf;

namespace {

// The figure whose small caption, standing right above it, reads `caption`.
const vcl::TImage *figureCaptioned(const QString &caption)
{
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

// The points drawn on a figure, on the figure's scale.
QList<QPointF> pointsDrawn(const vcl::TImage *figure)
{
    QList<QPointF> points;
    for (QPointF disc : discCentres(figure->Picture()))
        points.append(unitsOf(disc));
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
// whole unit or, where the point lies halfway, to either neighbour.
void CoordinatesFigures::rightAnswersAreReadOffTheNamedFigure()
{
    QFETCH(QString, largeLabel);
    QFETCH(QStringList, rightButtons);
    const QString named = Form7->Find<vcl::TLabel>(largeLabel)->Caption();
    const vcl::TImage *figure = figureCaptioned(named);
    QVERIFY2(figure, qPrintable("no figure captioned " + named));
    const QList<QPointF> drawn = pointsDrawn(figure);
    for (const QString &right : rightButtons) {
        const QString caption = Form7->Find<vcl::TButton>(right)->text();
        const QList<QPoint> answer = pointsIn(caption);
        QCOMPARE(answer.size(), 1);
        const bool read = std::any_of(drawn.begin(), drawn.end(), [&](QPointF point) {
            return qAbs(point.x() - answer[0].x()) <= 0.6 && qAbs(point.y() - answer[0].y()) <= 0.6;
        });
        QVERIFY2(read, qPrintable(QStringLiteral("%1 is no point of %2").arg(caption, named)));
    }
}

// "A = (-5,1) , B = (-3,3) , C = (1,3).": the figure shows exactly these
// points, and the right answer is the fourth corner D = A + C - B.
void CoordinatesFigures::taskTwoFigureShowsTheStatedPoints()
{
    const QString named = Form7->Find<vcl::TLabel>("Label26")->Caption();
    const vcl::TImage *figure = figureCaptioned(named);
    QVERIFY2(figure, qPrintable("no figure captioned " + named));
    QList<QPoint> drawn;
    for (QPointF point : pointsDrawn(figure)) {
        const QPoint whole = point.toPoint();
        QVERIFY2(QLineF(point, whole).length() < 0.2, "a point off the whole units");
        drawn.append(whole);
    }
    const QList<QPoint> stated = pointsIn(Form7->Find<vcl::TMemo>("Memo2")->Lines().value(1));
    QCOMPARE(stated.size(), 3);
    const auto byPosition = [](QPoint a, QPoint b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); };
    QList<QPoint> sortedStated = stated;
    std::sort(sortedStated.begin(), sortedStated.end(), byPosition);
    std::sort(drawn.begin(), drawn.end(), byPosition);
    QCOMPARE(drawn, sortedStated);

    const QPoint a = stated[0], b = stated[1], c = stated[2];
    QCOMPARE(pointsIn(Form7->Find<vcl::TButton>("Button8")->text()), QList<QPoint>{a + c - b});
}

QTEST_APPLESS_MAIN(CoordinatesFigures)
#include "test_coordinates_figures.moc"
