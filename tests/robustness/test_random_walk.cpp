// Random walks through a running program: clicks anywhere, keys, scroll bar
// moves, windows closed and opened again, message boxes closed every way,
// with the rules of the sheet and of modal stacking checked after every
// step. A broken rule names the walk's seed; WALK_SEED replays one walk,
// WALK_STEPS changes its length and WALK_TRACE prints every step.

#include <QAbstractButton>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

#include "SheetDriver.h"

using vcl::Application;

namespace {

const Qt::Key kKeys[] = {
    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return,
    Qt::Key_Enter, Qt::Key_Space,   Qt::Key_Escape, Qt::Key_A,     Qt::Key_Z,  Qt::Key_X,    Qt::Key_5,
};

class Walk : public QObject {
public:
    Walk(quint32 seed, int steps) : m_seed(seed), m_random(seed), m_steps(steps)
    {
        for (vcl::TForm *form : Application->Forms())
            form->installEventFilter(this);
        for (const engine::Question &question : sheetdriver::questions())
            m_pairs.push_back({sheetdriver::button(sheetdriver::nameOf(question.right)),
                               sheetdriver::button(sheetdriver::nameOf(question.wrong)), false});
        m_gauge = Form7->Find<vcl::TGauge>(QStringLiteral("Gauge1"));
    }

    // Runs the program with the walk driving it; returns the first broken
    // rule, or nothing.
    QString run()
    {
        m_stack.push_back(Application->MainForm());
        // A timer, not a posted call: posted calls that post the next one run
        // in a single pass of the loop, which then never sees its exit.
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &Walk::step);
        m_timer.start();
        Application->Run();
        return m_failure;
    }

    // The sheet holds every answer button the walk knows of, and no other.
    QString unknownButtons() const
    {
        QStringList unknown;
        for (auto *button : Form7->findChildren<vcl::TButton *>())
            if (std::none_of(m_pairs.begin(), m_pairs.end(), [button](const Pair &p) { return p.first == button || p.second == button; }))
                unknown << button->objectName();
        return unknown.join(' ');
    }

protected:
    // The window stack as the window system sees it: shown last, on top.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *form = qobject_cast<vcl::TForm *>(watched);
        if (form && event->type() == QEvent::Show && !event->spontaneous()) {
            m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), form), m_stack.end());
            m_stack.push_back(form);
            ++m_openings[form->Name()];
        } else if (form && event->type() == QEvent::Hide && !event->spontaneous()) {
            if (m_stack.empty() || m_stack.back() != form)
                fail(QStringLiteral("%1 closed while not on top").arg(form->Name()));
            m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), form), m_stack.end());
        }
        return false;
    }

private:
    struct Pair {
        vcl::TButton *first;
        vcl::TButton *second;
        bool settled;
    };

    void step()
    {
        if (!m_failure.isEmpty() || m_step >= m_steps) {
            m_ending = true;
            Application->Terminate();
            return;
        }
        const int number = ++m_step;
        // Started first: if this step opens a modal window, the next one
        // runs inside that window's loop.
        m_timer.start();
        // Checked between steps, where every loop has settled: a step that
        // closes a window returns before that window's loop has wound up.
        check(number);
        if (m_trace)
            qInfo().noquote() << "step" << number << "on"
                              << (top() ? top()->objectName() + " " + top()->metaObject()->className() : QString("nothing"));
        act();
    }

    int pick(int bound) { return int(m_random.bounded(quint32(bound))); }

    QWidget *top() const
    {
        if (QMessageBox *box = openMessageBox())
            return box;
        return m_stack.empty() ? nullptr : m_stack.back();
    }

    void act()
    {
        QWidget *window = top();
        if (!window)
            return;
        auto *box = qobject_cast<QMessageBox *>(window);
        auto *form = qobject_cast<vcl::TForm *>(window);
        const int roll = pick(100);
        if (roll < 30) {
            clickAt(window, QPoint(pick(window->width()), pick(window->height())));
        } else if (roll < 35) {
            // Any other window: modality keeps the click away from it.
            std::vector<QWidget *> others;
            for (vcl::TForm *other : Application->Forms())
                if (other != window && other->isVisible())
                    others.push_back(other);
            if (!others.empty()) {
                QWidget *other = others[size_t(pick(int(others.size())))];
                clickAt(other, QPoint(pick(other->width()), pick(other->height())));
            }
        } else if (roll < 55) {
            clickSomeButton(window);
        } else if (roll < 80) {
            const Qt::Key key = kKeys[pick(int(std::size(kKeys)))];
            note(QStringLiteral("key %1").arg(QKeySequence(key).toString()));
            press(window, key);
        } else if (roll < 90) {
            if (form) {
                moveScrollBar(form->verticalScrollBar());
            } else if (box) {
                note(QStringLiteral("OK"));
                box->button(QMessageBox::Ok)->click();
            }
        } else if (window != Application->MainForm()) {
            note(QStringLiteral("close"));
            window->close();
        }
    }

    void note(const QString &action) const
    {
        if (m_trace)
            qInfo().noquote() << "  " << action;
    }

    // Through the window system's entry, like a real click: modality applies
    // and the control under the point gets it. Unlike the test library's
    // clicks, these run no event loop of their own.
    void clickAt(QWidget *window, QPoint point)
    {
        if (m_trace) {
            const QWidget *under = window->childAt(point);
            note(QStringLiteral("click %1 at %2,%3 on %4")
                     .arg(window->objectName())
                     .arg(point.x())
                     .arg(point.y())
                     .arg(under ? under->objectName() + " " + under->metaObject()->className() : QString()));
        }
        QWindow *handle = window->windowHandle();
        if (!handle)
            return;
        const QPoint global = window->mapToGlobal(point);
        qt_handleMouseEvent(handle, point, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                            m_timestamp += 1000);
        qt_handleMouseEvent(handle, point, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier, ++m_timestamp);
    }

    // A key pressed and released on the window, which hands it to its focused
    // control unless another window is modal.
    void press(QWidget *window, Qt::Key key)
    {
        QWindow *handle = window->windowHandle();
        if (!handle)
            return;
        const bool backtab = key == Qt::Key_Backtab;
        const Qt::KeyboardModifiers modifiers = backtab ? Qt::ShiftModifier : Qt::NoModifier;
        const int code = backtab ? Qt::Key_Tab : key;
        QString text;
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            text = QChar(u'a' + (key - Qt::Key_A));
        else if (key >= Qt::Key_0 && key <= Qt::Key_9)
            text = QChar(u'0' + (key - Qt::Key_0));
        else if (key == Qt::Key_Space)
            text = QStringLiteral(" ");
        qt_handleKeyEvent(handle, QEvent::KeyPress, code, modifiers, text);
        qt_handleKeyEvent(handle, QEvent::KeyRelease, code, modifiers, text);
    }

    // A button that the pupil can see in the window: in the main menu one
    // that opens a window again, on the sheet mostly an answer.
    void clickSomeButton(QWidget *window)
    {
        std::vector<QAbstractButton *> buttons;
        const QRect shown = window->rect();
        for (auto *button : window->findChildren<QAbstractButton *>()) {
            const QPoint centre = button->mapTo(window, button->rect().center());
            if (button->isVisible() && shown.contains(centre) && window->childAt(centre) == button)
                buttons.push_back(button);
        }
        if (buttons.empty())
            return;
        QAbstractButton *button = buttons[size_t(pick(int(buttons.size())))];
        clickAt(window, button->mapTo(window, button->rect().center()));
    }

    void moveScrollBar(QScrollBar *bar)
    {
        if (!bar->isVisible())
            return;
        const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepAdd,
            QAbstractSlider::SliderPageStepSub,   QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
        };
        const int which = pick(int(std::size(actions)) + 1);
        note(QStringLiteral("scroll %1").arg(which));
        if (which < int(std::size(actions))) {
            bar->triggerAction(actions[which]);
            return;
        }
        // A drag of the thumb, which moves the view when released.
        bar->setSliderDown(true);
        bar->setSliderPosition(bar->minimum() + pick(bar->maximum() - bar->minimum() + 1));
        bar->setSliderDown(false);
    }

    void check(int step)
    {
        if (!m_failure.isEmpty() || m_ending)
            return;
        const QString at = QStringLiteral("step %1: ").arg(step);
        const int score = m_gauge->Progress();
        if (!oneAnswerAway(m_score, score))
            return fail(at + QStringLiteral("score %1 after %2").arg(score).arg(m_score));
        m_score = score;
        for (Pair &pair : m_pairs) {
            const bool hidden = pair.first->isHidden();
            if (hidden != pair.second->isHidden())
                return fail(at + QStringLiteral("only one of %1 and %2 hidden").arg(pair.first->objectName(), pair.second->objectName()));
            if (pair.settled && !hidden)
                return fail(at + QStringLiteral("%1 shown again").arg(pair.first->objectName()));
            pair.settled = hidden;
        }
        if (const QString differs = sheetdriver::contentHeightDiffers(); !differs.isEmpty())
            return fail(at + differs);
        if (Application->Terminated())
            return fail(at + QStringLiteral("the program ended"));

        QMessageBox *box = openMessageBox();
        if (box && box != m_lastBox) {
            m_lastBox = box;
            ++m_boxes;
        }
        if (box) {
            const QStringList messages = {sheetdriver::rightMessage, sheetdriver::wrongMessage, sheetdriver::specialMessage};
            if (!messages.contains(box->text()))
                return fail(at + QStringLiteral("message box says \"%1\"").arg(box->text()));
        }
        std::vector<vcl::TForm *> visible;
        for (vcl::TForm *form : Application->Forms())
            if (form->isVisible())
                visible.push_back(form);
        if (visible.size() != m_stack.size() || !std::is_permutation(visible.begin(), visible.end(), m_stack.begin()))
            return fail(at + QStringLiteral("%1 windows shown, %2 opened").arg(visible.size()).arg(m_stack.size()));
        for (vcl::TForm *form : m_stack) {
            const bool onTop = form == m_stack.back() && !box;
            if (form->Enabled() != onTop)
                return fail(at + QStringLiteral("%1 %2").arg(form->Name(), onTop ? "disabled on top" : "enabled below the top"));
            if (form->Modal() != (form != Application->MainForm()))
                return fail(at + QStringLiteral("%1 shown modally: %2").arg(form->Name()).arg(form->Modal()));
        }
    }

    // Whether `score` is `before` itself or what one answer of some worth,
    // right or wrong, makes of it.
    static bool oneAnswerAway(int before, int score)
    {
        if (score == before)
            return true;
        for (const scoringtable::Worth &worth : scoringtable::worths)
            if (score == scoringtable::scoreAfter(before, worth.right) || score == scoringtable::scoreAfter(before, worth.wrong))
                return true;
        return false;
    }

    void fail(const QString &problem)
    {
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("seed %1, %2").arg(m_seed).arg(problem);
    }

public:
    // Every window opened by the pupil's input and every question answered.
    bool reachedEverything() const
    {
        for (vcl::TForm *form : Application->Forms())
            if (form != Application->MainForm() && !m_openings.count(form->Name()))
                return false;
        return std::all_of(m_pairs.begin(), m_pairs.end(), [](const Pair &p) { return p.settled; });
    }

    // What the walk reached, to tell a walk that got stuck from a thorough one.
    QString summary() const
    {
        QStringList opened;
        for (const auto &[name, count] : m_openings)
            opened << QStringLiteral("%1 %2x").arg(name).arg(count);
        const auto answered = std::count_if(m_pairs.begin(), m_pairs.end(), [](const Pair &p) { return p.settled; });
        return QStringLiteral("%1 of %2 questions answered, score %3, %4 message boxes; opened %5")
            .arg(answered)
            .arg(m_pairs.size())
            .arg(m_gauge->Progress())
            .arg(m_boxes)
            .arg(opened.join(", "));
    }

private:
    quint32 m_seed;
    QRandomGenerator m_random;
    int m_steps;
    QTimer m_timer;
    int m_timestamp = 0;
    int m_step = 0;
    bool m_trace = qEnvironmentVariableIsSet("WALK_TRACE");
    bool m_ending = false;
    std::vector<Pair> m_pairs;
    vcl::TGauge *m_gauge = nullptr;
    int m_score = scoringtable::lowest;  // at the last check
    std::vector<vcl::TForm *> m_stack;
    std::map<QString, int> m_openings;
    QPointer<QMessageBox> m_lastBox;
    int m_boxes = 0;
    QString m_failure;
};

// The offscreen platform warns on every raise and resize of a window.
QtMessageHandler g_testLibraryHandler = nullptr;

void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        g_testLibraryHandler(type, context, message);
}

}  // namespace

class RandomWalk : public QObject {
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
};

void RandomWalk::walk_data()
{
    QTest::addColumn<quint32>("seed");
    if (qEnvironmentVariableIsSet("WALK_SEED")) {
        const quint32 seed = qEnvironmentVariable("WALK_SEED").toUInt();
        QTest::addRow("seed %u", seed) << seed;
        return;
    }
    for (quint32 seed : {20240611u, 1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed;
}

void RandomWalk::walk()
{
    QFETCH(quint32, seed);
    const int steps = qEnvironmentVariableIntValue("WALK_STEPS") > 0 ? qEnvironmentVariableIntValue("WALK_STEPS") : 3000;
    g_testLibraryHandler = qInstallMessageHandler(dropPlatformNotices);
    RunningProgram program(programundertest::executable());
    program.showMainWindow();
    Walk walk(seed, steps);
    QCOMPARE(walk.unknownButtons(), QString());
    const QString failure = walk.run();
    qInfo().noquote() << walk.summary();
    qInstallMessageHandler(g_testLibraryHandler);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The built-in walks are long enough to go everywhere.
    if (!qEnvironmentVariableIsSet("WALK_SEED") && !qEnvironmentVariableIsSet("WALK_STEPS"))
        QVERIFY2(walk.reachedEverything(), qPrintable(walk.summary()));
}

QTEST_APPLESS_MAIN(RandomWalk)
#include "test_random_walk.moc"
