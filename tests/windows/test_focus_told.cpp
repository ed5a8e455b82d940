// Assistive technology hears of a control's focus once the event loop
// comes round, and only of a control that still has the focus then and is
// on the screen: a window given back its focus as a box closes may hide
// that control at once (an answered pair), and a screen reader must never
// take a hidden control for the focus.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <vector>

#include "vcl/Accessible.h"
#include "vcl/Controls.h"

namespace {

// The controls whose focus reached assistive technology, in their order.
std::vector<QObject *> focusTold;

void recordFocus(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        focusTold.push_back(event->object());
}

// Ours, which the focus is told to as Qt would tell it where a platform
// bridge listens (the offscreen platform has none, and Qt tells none).
QAccessible::UpdateHandler ours = nullptr;

// What happens to the focus before the event loop comes round again.
enum class Meanwhile { Nothing, FirstHidden, FirstHiddenAlone, FocusMovedOn };

// The kind of control first focused: a button gives up the focus as it is
// hidden, a text box keeps it where no other control can take it.
enum class Kind { Button, TextBox };

}  // namespace

class FocusTold : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A recorder in place of the platform's bridge, which ours passes
        // the focus on to.
        QAccessible::installUpdateHandler(recordFocus);
        vcl::installAccessibility();
        ours = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(ours);
    }

    void onlyAControlStillFocusedAndShownIsTold_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Meanwhile>("meanwhile");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("button left focused") << Kind::Button << Meanwhile::Nothing << QStringList{"first"};
        QTest::newRow("text box left focused") << Kind::TextBox << Meanwhile::Nothing << QStringList{"first"};
        QTest::newRow("button hidden") << Kind::Button << Meanwhile::FirstHidden << QStringList{};
        // The focus goes on to the next control, which is told instead.
        QTest::newRow("text box hidden, the next control focused") << Kind::TextBox << Meanwhile::FirstHidden << QStringList{"second"};
        // No other control can take the focus: the hidden box keeps it.
        QTest::newRow("text box hidden, no other control") << Kind::TextBox << Meanwhile::FirstHiddenAlone << QStringList{};
        QTest::newRow("button left for another") << Kind::Button << Meanwhile::FocusMovedOn << QStringList{"second"};
    }

    void onlyAControlStillFocusedAndShownIsTold()
    {
        QFETCH(Kind, kind);
        QFETCH(Meanwhile, meanwhile);
        QFETCH(QStringList, told);
        QWidget window;
        QWidget *first = kind == Kind::Button ? static_cast<QWidget *>(new vcl::TButton(&window)) : new vcl::TMemo(&window);
        first->setObjectName(QStringLiteral("first"));
        auto *second = new vcl::TButton(&window);
        second->setObjectName(QStringLiteral("second"));
        second->move(0, 120);
        second->setVisible(meanwhile != Meanwhile::FirstHiddenAlone);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));

        focusTold.clear();
        const auto focus = [](QWidget *control) {
            control->setFocus(Qt::OtherFocusReason);
            QAccessibleEvent focused(control, QAccessible::Focus);
            ours(&focused);
        };
        focus(first);
        if (meanwhile == Meanwhile::FirstHidden || meanwhile == Meanwhile::FirstHiddenAlone)
            first->setVisible(false);
        if (meanwhile == Meanwhile::FirstHiddenAlone)
            QVERIFY(first->hasFocus());  // what the focus alone cannot tell
        if (QApplication::focusWidget() == second || meanwhile == Meanwhile::FocusMovedOn)
            focus(second);
        QVERIFY2(focusTold.empty(), "told before the event loop came round");

        // The loop comes round when an event posted now is handled.
        bool cameRound = false;
        QMetaObject::invokeMethod(
            &window, [&cameRound] { cameRound = true; }, Qt::QueuedConnection);
        QVERIFY(QTest::qWaitFor([&cameRound] { return cameRound; }));
        QStringList heard;
        for (QObject *control : focusTold)
            heard << control->objectName();
        QCOMPARE(heard, told);
    }
};

QTEST_MAIN(FocusTold)
#include "test_focus_told.moc"
