// The score meter's bounds, of the class library alone: the progress kept
// inside them, the percentage shown and what assistive technology is told
// of the value.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "vcl/Accessible.h"
#include "vcl/Controls.h"

// Drives a TGauge through its setters and reads the outcome back from the control itself, from the
// accessible interface Qt returns for it and from spokenReading. The table-driven test sets the
// bounds on a new meter and then the progress, while the other test moves the bounds under a
// progress that is already set. Each run builds its own window and meter, so nothing carries over
// between rows or tests.
class Gauge : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the accessible interface is installed by
    // the time a meter is queried.
    void initTestCase() { vcl::installAccessibility(); }

    void progressStaysInsideTheBoundsAndShowsAsAPercentage_data()
    {
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("progress");  // as set
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the default bounds") << 0 << 100 << 37 << 37 << 37 << "37%";
        QTest::newRow("above the default upper bound") << 0 << 100 << 130 << 100 << 100 << "100%";
        QTest::newRow("below the default lower bound") << 0 << 100 << -5 << 0 << 0 << "0%";
        // The share is counted from the lower bound, not from zero: (60 - 20) of (100 - 20) is
        // 50%.
        QTest::newRow("a lower bound of its own") << 20 << 100 << 60 << 60 << 50 << "50%";
        QTest::newRow("below a lower bound of its own") << 20 << 100 << 10 << 20 << 0 << "0%";
        QTest::newRow("a third of the way, rounded down") << 0 << 30 << 10 << 10 << 33 << "33%";
        // 2 of 3 is 66.67%, so this row tells rounding down from rounding to nearest; 10 of 30
        // gives 33 either way.
        QTest::newRow("two thirds of the way, rounded down") << 0 << 3 << 2 << 2 << 66 << "66%";
        QTest::newRow("bounds either side of zero") << -50 << 50 << -49 << -49 << 1 << "1%";
        // A span of zero has no share to divide out, and the reading is then 0%.
        QTest::newRow("bounds that are one") << 40 << 40 << 70 << 40 << 0 << "0%";
    }

    void progressStaysInsideTheBoundsAndShowsAsAPercentage()
    {
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, progress);
        QFETCH(int, kept);
        QFETCH(int, percent);
        QFETCH(QString, shown);
        QWidget window;
        vcl::TGauge meter(&window);
        QCOMPARE(meter.MinValue(), 0);
        QCOMPARE(meter.MaxValue(), 100);
        // The lower bound goes in first, against the default upper bound of 100, so a row's
        // minValue must not exceed 100 or the call is refused.
        meter.SetMinValue(minValue);
        meter.SetMaxValue(maxValue);
        meter.SetProgress(progress);
        QCOMPARE(meter.Progress(), kept);
        QCOMPARE(meter.Percent(), percent);

        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(&meter);
        QCOMPARE(told->valueInterface()->minimumValue().toInt(), minValue);
        QCOMPARE(told->valueInterface()->maximumValue().toInt(), maxValue);
        QCOMPARE(told->valueInterface()->currentValue().toInt(), kept);
        QCOMPARE(told->text(QAccessible::Value), shown);
        QCOMPARE(vcl::spokenReading(meter), shown);
    }

    // Bounds that move bring the progress along; bounds that would cross
    // are refused and leave the meter as it was.
    void boundsMoveTheProgressAndNeverCross()
    {
        QWidget window;
        vcl::TGauge meter(&window);
        meter.SetProgress(90);
        meter.SetMaxValue(80);
        QCOMPARE(meter.Progress(), 80);
        meter.SetMinValue(80);
        QCOMPARE(meter.Progress(), 80);
        // Progress now sits on both bounds at once, and the empty span reads 0 rather than 100.
        QCOMPARE(meter.Percent(), 0);
        // Equal bounds were accepted above; one step further, 81 over 80 or 79 under 80, is what
        // throws.
        QVERIFY_THROWS_EXCEPTION(vcl::EInvalidOperation, meter.SetMinValue(81));
        QVERIFY_THROWS_EXCEPTION(vcl::EInvalidOperation, meter.SetMaxValue(79));
        QCOMPARE(meter.MinValue(), 80);
        QCOMPARE(meter.MaxValue(), 80);
        // Widening the bounds does not bring back the 90 set at the start: the progress stays at
        // the 80 it was cut to, now 80% of 0 to 100.
        meter.SetMaxValue(100);
        meter.SetMinValue(0);
        QCOMPARE(meter.Progress(), 80);
        QCOMPARE(meter.Percent(), 80);
    }
};

QTEST_MAIN(Gauge)
#include "test_gauge.moc"
