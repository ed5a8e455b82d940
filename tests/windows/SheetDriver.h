// Drives a program's exercise sheet as a pupil does: opening it from the
// main menu, pressing answer buttons and closing the message boxes. The
// questions come from the list in the sheet's definition; what the pupil
// must be told comes from the tests' scoring table, how tall each sheet is
// from the program's tests.json.
#pragma once

#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ProgramUnderTest.h"
#include "RunningProgram.h"
#include "ScoringTable.h"
#include "Unit1.h"
#include "Unit7.h"
#include "engine/Answer.h"
#include "sheet/ExerciseSheet.h"
#include "vcl/kinds/Gauge.h"

namespace sheetdriver {

// What a question's worth gives and takes, and what the box says: the row
// of the tests' scoring table under the name a definition gives the worth.
inline const scoringtable::Worth &worthOf(const engine::Question &question)
{
    for (const scoringtable::Worth &row : scoringtable::worths) {
        engine::Worth named;
        if (engine::worthNamed(row.name, named) && named == question.worth)
            return row;
    }
    qFatal("question %s has a worth with no row in tests/scoring.json", question.name.c_str());
}

inline QString fromTable(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

const QString rightMessage = fromTable(scoringtable::worth("Question").rightMessage);
const QString wrongMessage = fromTable(scoringtable::worth("Question").wrongMessage);
const QString specialMessage = fromTable(scoringtable::worth("SpecialTask").rightMessage);

inline bool isSpecial(const engine::Question &question)
{
    return question.worth == engine::Worth::SpecialTask;
}

inline int rightPoints(const engine::Question &question)
{
    return worthOf(question).right;
}

inline int wrongPoints(const engine::Question &question)
{
    return worthOf(question).wrong;
}

inline QString rightMessageOf(const engine::Question &question)
{
    return fromTable(worthOf(question).rightMessage);
}

// The height of the sheet's content, whatever has been answered: the
// bottom of its lowest label or figure.
inline int contentHeight()
{
    return programundertest::expected()["sheet content height"].toInt();
}

// Where the sheet's view begins when it is first opened, as the program's
// tests.json says ("first view").
inline int firstView()
{
    return programundertest::expected()["first view"].toInt();
}

// Where the sheet's definition stores its view, which it keeps until shown.
inline int storedView()
{
    return programundertest::definition(QStringLiteral("Unit7"))["VertScrollPosition"].toInt();
}

// Empty while the sheet's content is as high as the program's tests.json
// says, else what differs and where the expected height is written.
inline QString contentHeightDiffers()
{
    const int height = Form7->ContentExtent().height();
    if (height == contentHeight())
        return {};
    return programundertest::disagreement(QStringLiteral("a sheet content %1 px high").arg(height), QStringLiteral("sheet content height"),
                                          QString::number(contentHeight()));
}

// The questions as the sheet's definition lists them, in sheet order.
inline const std::vector<engine::Question> &questions()
{
    static const std::vector<engine::Question> list = sheet::readSheet(QStringLiteral(":/forms/Unit7.json")).content.questions;
    return list;
}

inline QString nameOf(const std::string &control)
{
    return QString::fromStdString(control);
}

// The wrong buttons whose pair goes before their message box opens, as the
// question list says ("WrongTiming": "HideFirst").
inline QStringList hideFirstButtons()
{
    QStringList buttons;
    for (const engine::Question &question : questions())
        if (question.wrongTiming == engine::Timing::HideFirst)
            buttons << nameOf(question.wrong);
    return buttons;
}

// The controls the focus goes through, in the tab order the sheet's
// definition gives them.
inline QStringList tabOrder()
{
    std::vector<std::pair<int, QString>> stops;
    for (const QJsonValue &control : programundertest::definition(QStringLiteral("Unit7"))["Controls"].toArray())
        if (control.toObject().contains(QLatin1String("TabOrder")))
            stops.emplace_back(control["TabOrder"].toInt(), control["Name"].toString());
    std::sort(stops.begin(), stops.end());
    QStringList order;
    for (const auto &stop : stops)
        order << stop.second;
    return order;
}

inline vcl::TButton *button(const QString &name)
{
    return Form7->Find<vcl::TButton>(name);
}

inline vcl::TGauge *gauge()
{
    return Form7->Find<vcl::TGauge>(QStringLiteral("Gauge1"));
}

inline int score()
{
    return gauge()->Progress();
}

inline QString focusedName()
{
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// The content rows that the client area shows now.
inline std::pair<int, int> view()
{
    const int top = Form7->VertScrollPosition();
    return {top, top + Form7->ClientSize().height()};
}

inline QRect contentRect(const QWidget *control)
{
    return {control->mapTo(Form7->Content(), QPoint(0, 0)), control->size()};
}

inline bool whollyInView(const QWidget *control)
{
    const QRect rect = contentRect(control);
    return rect.top() >= view().first && rect.bottom() + 1 <= view().second;
}

// The window system activates the sheet first, its widgets a little later.
inline bool sheetActive()
{
    return QTest::qWaitFor([] { return QApplication::activeWindow() == Form7; });
}

// Opens the sheet from the main menu, runs `steps` in it and closes it.
inline void inSheet(const std::function<void()> &steps)
{
    soon([&] {
        // A failing check leaves only the inner step, so the sheet still closes.
        [&] {
            QVERIFY(sheetActive());
            steps();
        }();
        Form7->close();
    });
    Form1->Find<vcl::TButton>(QStringLiteral("Button1"))->click();
    QVERIFY(Form7->isHidden());
}

// What the pupil saw while the message box of one answer was open.
struct Seen {
    QString message;
    int score = -1;
    bool pressedVisible = false;
    bool partnerVisible = false;
    bool pairShown() const { return pressedVisible && partnerVisible; }
};

// Clicks an answer button and closes the message box it opens; the pair is
// then gone and the sheet active again.
inline Seen answer(const QString &pressed, const QString &partner)
{
    Seen seen;
    soon([&] {
        QMessageBox *box = openMessageBox();
        QVERIFY(box);
        seen = {box->text(), score(), button(pressed)->isVisible(), button(partner)->isVisible()};
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(button(pressed), Qt::LeftButton);
    // Failures here mark the test failed; the caller's next check stops it.
    QTest::qVerify(button(pressed)->isHidden() && button(partner)->isHidden(), "pair hidden", "", __FILE__, __LINE__);
    QTest::qVerify(sheetActive(), "sheet active again", "", __FILE__, __LINE__);
    return seen;
}

inline Seen answerRight(const engine::Question &question)
{
    return answer(nameOf(question.right), nameOf(question.wrong));
}

inline Seen answerWrong(const engine::Question &question)
{
    return answer(nameOf(question.wrong), nameOf(question.right));
}

}  // namespace sheetdriver
