// What a screen reader is told about the exercise sheet and the main menu
// under it: roles, names, the question that labels each answer button, the
// meter's value and its announcement, and that the main menu refuses
// presses from assistive technology while the sheet is open.
#include <QAccessible>
#include <QMetaEnum>
#include <QTest>

#include <cstdio>
#include <map>

#include "ProgramUnderTest.h"
#include "SheetDriver.h"
#include "SpokenTable.h"
#include "Unit10.h"
#include "vcl/Accessible.h"

using namespace sheetdriver;
using spokentable::spoken;
using spokentable::told;

namespace {

struct Expected {
    QString control;  // empty for the window itself
    QAccessible::Role role;
    QString name;
    QString labelledBy;  // the control whose text labels it
};

const QString menuTitle = "Zorbinek By Gorlax";

// What a screen reader is to find on the sheet, from the program's
// tests.json: each control's role and name, given as it stands, as the
// spoken form of one visible text, or as visible texts told one after
// another; and the control that labels it. As the sheet opens, its first
// answer button says its section's heading, task and figure, its question
// and its own caption, and the others their question and caption; nothing
// labels them, so that no screen reader leaves out a word as already said.
std::vector<Expected> sheetTree()
{
    std::vector<Expected> rows;
    for (const QJsonValue &row : programundertest::expected()["sheet as heard"].toArray()) {
        QString name = row["name"].toString();
        if (row["spoken"].isString())
            name = spoken(row["spoken"].toString());
        if (row["told"].isArray())
            name = told(row["told"].toArray());
        bool known = false;
        const int role = QMetaEnum::fromType<QAccessible::Role>().keyToValue(qPrintable(row["role"].toString()), &known);
        if (!known)
            qFatal("no role %s", qPrintable(row["role"].toString()));
        rows.push_back({row["control"].toString(), QAccessible::Role(role), name, row["labelled by"].toString()});
    }
    return rows;
}

// The interfaces reachable from a window's, by their objects' names, as a
// screen reader walks them.
void walk(QAccessibleInterface *node, std::map<QString, QAccessibleInterface *> &found)
{
    found.emplace(node->object() ? node->object()->objectName() : QString(), node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), found);
}

QString labelOf(QAccessibleInterface *node)
{
    const auto relations = node->relations(QAccessible::Label);
    return relations.size() == 1 ? relations.front().first->object()->objectName() : QString();
}

// The tree as a screen reader says it: role, name, value and label of
// every node that has something to say.
void print(QAccessibleInterface *node, int depth = 0)
{
    const QString name = node->text(QAccessible::Name);
    const bool says = !name.isEmpty() || node->role() != QAccessible::Client;
    if (says) {
        QString line = QString(depth * 2, ' ') + QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()) + " \"" + name + "\"";
        if (auto *value = node->valueInterface())
            line += " value " + value->currentValue().toString();
        if (const QString label = labelOf(node); !label.isEmpty())
            line += " labelled-by " + label;
        if (node->state().disabled)
            line += " [disabled]";
        if (node->state().modal)
            line += " [modal]";
        std::printf("%s\n", qPrintable(line));
    }
    for (int i = 0; i < node->childCount(); ++i)
        print(node->child(i), says ? depth + 1 : depth);
}

std::vector<int> announcedValues;
std::vector<QObject *> focusTold;

void recordFocus(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        focusTold.push_back(event->object());
}

void recordAnnouncement(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ValueChanged)
        announcedValues.push_back(static_cast<QAccessibleValueChangeEvent *>(event)->value().toInt());
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The windows and boxes on screen other than the main menu and the sheet.
QStringList otherWindows()
{
    QStringList others;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != Form1 && window != Form7)
            others << window->objectName() + " " + window->windowTitle();
    return others;
}

void press(QAccessibleInterface *node)
{
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Presses `node` through its action and lets the press be made; returns the
// windows that opened over the sheet, closed again.
QStringList pressAndSee(QAccessibleInterface *node)
{
    press(node);
    QStringList opened;
    bool looked = false;
    soon([&] {
        opened = otherWindows();
        if (QWidget *top = QApplication::activeModalWidget(); top && top != Form7)
            top->close();
        looked = true;
    });
    if (!QTest::qWaitFor([&] { return looked; }))
        opened << QStringLiteral("(the event loop never came back)");
    return opened;
}

}  // namespace

class Accessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(recordAnnouncement);
        m_program.showMainWindow();
    }

    void mainMenuIsAnEnabledFrame()
    {
        QAccessibleInterface *menu = accessible(Form1);
        QCOMPARE(menu->role(), QAccessible::Window);
        QCOMPARE(menu->text(QAccessible::Name), menuTitle);
        QVERIFY(!accessible(Form1->Find<vcl::TButton>("Button2"))->state().disabled);
    }

    void sheetTreeAsExpected()
    {
        inSheet([] {
            std::map<QString, QAccessibleInterface *> found;
            QAccessibleInterface *window = accessible(Form7);
            walk(window, found);
            found[""] = window;
            QVERIFY(window->state().modal);
            for (const Expected &expected : sheetTree()) {
                QVERIFY2(found.count(expected.control), qPrintable("not reachable: " + expected.control));
                QAccessibleInterface *node = found[expected.control];
                QCOMPARE(node->role(), expected.role);
                QCOMPARE(node->text(QAccessible::Name), expected.name);
                QCOMPARE(labelOf(node), expected.labelledBy);
                if (!expected.labelledBy.isEmpty()) {
                    // And the label names what it labels.
                    bool labels = false;
                    for (const auto &[other, relation] : found[expected.labelledBy]->relations(QAccessible::Labelled))
                        labels = labels || other == node;
                    QVERIFY2(labels, qPrintable(expected.labelledBy + " labels " + expected.control));
                }
            }
            if (qEnvironmentVariableIsSet("PRINT_ACCESSIBLE_TREE"))
                print(window);
        });
    }

    // Where the pupil comes into a section, a button says all the section
    // asks, its figure point by point; within it, its question and answer
    // only; the button left says no more than that either.
    void buttonsSayTheirSectionWhereThePupilComesIn()
    {
        inSheet([] {
            for (const QJsonValue &row : programundertest::expected()["heard on the way"].toArray()) {
                button(row["focus"].toString())->setFocus();
                QCOMPARE(accessible(button(row["control"].toString()))->text(QAccessible::Name), told(row["told"].toArray()));
            }
        });
    }

    // A control's focus is told once the event loop comes round, and not at
    // all if the control is hidden meanwhile, as an answered pair is when
    // the sheet gets the focus back from its box.
    void focusOfAControlHiddenMeanwhileIsNeverTold()
    {
        inSheet([] {
            // Ours again, with a recorder in place of the platform's bridge.
            QAccessible::installUpdateHandler(recordFocus);
            vcl::installAccessibility();
            const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
            QAccessible::installUpdateHandler(ours);
            focusTold.clear();
            const auto focus = [&ours](vcl::TButton *control) {
                control->setFocus();
                QAccessibleEvent focused(control, QAccessible::Focus);
                ours(&focused);
            };
            focus(button("Button2"));
            button("Button2")->setVisible(false);
            focus(button("Button4"));
            QVERIFY(focusTold.empty());
            QVERIFY(QTest::qWaitFor([] { return !focusTold.empty(); }));
            QCOMPARE(focusTold, std::vector<QObject *>{button("Button4")});
            button("Button2")->setVisible(true);
            QAccessible::installUpdateHandler(recordAnnouncement);
        });
    }

    void answerThroughAccessibilityMovesTheMeter()
    {
        inSheet([] {
            QAccessibleInterface *meter = accessible(gauge());
            QCOMPARE(meter->valueInterface()->currentValue().toInt(), scoringtable::lowest);
            QCOMPARE(meter->valueInterface()->minimumValue().toInt(), scoringtable::lowest);
            QCOMPARE(meter->valueInterface()->maximumValue().toInt(), scoringtable::highest);
            announcedValues.clear();
            QString message, heard;
            bool boxIsModalAlert = false;
            bool sheetDisabled = false;
            bool closed = false;
            press(accessible(button("Button1")));
            // The press is made after the client has had its answer.
            QCOMPARE(score(), scoringtable::lowest);
            soon([&] {
                QMessageBox *box = openMessageBox();
                QVERIFY(box);
                message = box->text();
                QAccessibleInterface *alert = accessible(box);
                heard = alert->text(QAccessible::Value);
                boxIsModalAlert = alert->role() == QAccessible::AlertMessage && alert->state().modal &&
                                  alert->text(QAccessible::Name) == box->windowTitle();
                // Under the box the sheet refuses presses too.
                QAccessibleInterface *partner = accessible(button("Button2"));
                sheetDisabled = partner->state().disabled;
                press(partner);
                box->button(QMessageBox::Ok)->click();
                closed = true;
            });
            QVERIFY(QTest::qWaitFor([&] { return closed; }));
            QCOMPARE(message, rightMessage);
            QVERIFY(boxIsModalAlert);
            QVERIFY(sheetDisabled);
            QVERIFY(QTest::qWaitFor([] { return button("Button2")->isHidden(); }));
            const int right = scoringtable::scoreAfter(scoringtable::lowest, scoringtable::worth("Question").right);
            QCOMPARE(meter->valueInterface()->currentValue().toInt(), right);
            QCOMPARE(meter->text(QAccessible::Value), QStringLiteral("%1%").arg(right));
            // The box says the new score after its message.
            QCOMPARE(heard, spoken(rightMessage) + " " + spoken("Twoje wyniki :") + ", " + spoken(QStringLiteral("%1 procent").arg(right)));
            // Announced where a platform bridge listens; the offscreen
            // platform has none, so nothing reaches the handler there.
            if (QAccessible::isActive())
                QCOMPARE(announcedValues, std::vector<int>{right});

            // A hidden button of the answered pair cannot answer again.
            QCOMPARE(pressAndSee(accessible(button("Button2"))), QStringList());
            QCOMPARE(score(), right);
        });
    }

    // The score panel, which its definition says holds the meter, is the
    // sheet's status bar, which a screen reader reads on demand.
    void scorePanelIsTheStatusBarHoldingTheMeter()
    {
        inSheet([] {
            QAccessibleInterface *panel = accessible(gauge())->parent();
            QCOMPARE(panel->role(), QAccessible::StatusBar);
            QCOMPARE(panel->childCount(), 1);
            QCOMPARE(panel->child(0)->object(), static_cast<QObject *>(gauge()));
        });
    }

    // The About box, a dialog as its definition says, says its product and
    // version with its title: a screen reader leaves short labels of a
    // dialog out.
    void aboutBoxIsNamedWithAllItSays()
    {
        QCOMPARE(accessible(AboutBox)->role(), QAccessible::Dialog);
        QStringList said{"About"};
        for (const char *label : {"ProductName", "Version", "Copyright"})
            said << AboutBox->Find<vcl::TLabel>(label)->Caption();
        QCOMPARE(accessible(AboutBox)->text(QAccessible::Name), told(said));
    }

    // Every text box has a name. What a window shows in pictures is heard
    // where the pupil is: as a window where nothing takes the focus opens,
    // or with the text of a rule, the only control of its window. Each
    // window is looked at while shown, as a screen reader finds it.
    void picturesAreHeardWithTheirWindow()
    {
        int heard = 0;
        const auto look = [&heard](vcl::TForm *form) {
            QStringList pictures;
            for (vcl::TImage *image : form->Content()->findChildren<vcl::TImage *>())
                if (!form->ClientAligned(image))
                    pictures << image->Hint;
            const bool ruleAlone = form->TabOrder().size() == 1 && qobject_cast<vcl::TMemo *>(form->TabOrder().front());
            QAccessibleInterface *hearer = form->TabOrder().empty() ? accessible(form)
                                           : ruleAlone              ? accessible(form->TabOrder().front())
                                                                    : nullptr;
            for (vcl::TMemo *memo : form->Content()->findChildren<vcl::TMemo *>())
                QVERIFY2(!accessible(memo)->text(QAccessible::Name).isEmpty(), qPrintable(form->Name() + "." + memo->objectName()));
            if (!hearer || pictures.isEmpty())
                return;
            for (const QString &picture : pictures)
                QVERIFY2(hearer->text(QAccessible::Description).contains(picture), qPrintable(form->Name() + " never says " + picture));
            ++heard;
        };
        for (vcl::TForm *form : vcl::Application->Forms()) {
            if (form == Form1) {
                look(form);
                continue;
            }
            soon([&] {
                if (QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }))
                    look(form);
                form->close();
            });
            form->ShowModal();
        }
        if (heard == 0)
            QSKIP("no window of the program shows a picture besides its background");
    }

    void mainMenuRefusesPressesWhileSheetIsOpen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("exercises") << "Button1";
        QTest::newRow("rules") << "Button3";
        QTest::newRow("about") << "Button2";
    }

    void mainMenuRefusesPressesWhileSheetIsOpen()
    {
        QFETCH(QString, control);
        QAccessibleInterface *menuButton = accessible(Form1->Find<vcl::TButton>(control));
        inSheet([&] {
            QVERIFY(menuButton->state().disabled);
            QVERIFY(accessible(Form1)->state().disabled);
            QCOMPARE(pressAndSee(menuButton), QStringList());
            QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form7));
        });
        QVERIFY(!menuButton->state().disabled);
    }

private:
    RunningProgram m_program{programundertest::executable()};
};

QTEST_APPLESS_MAIN(Accessibility)
#include "test_accessibility.moc"
