// Damaged window definitions, and damaged lists of an exercise sheet's:
// each damage must end in an error that names the file, the line and what
// is wrong; nothing may crash or exit.
#include <QMessageBox>
#include <QTest>

#include <climits>
#include <utility>
#include <vector>

#include "DamagedDefinition.h"
#include "sheet/ExerciseSheet.h"
#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "vcl/Form.h"

using namespace damaged;

// Feeds spoiled window definitions and sheet lists to vcl::TForm and sheet::readSheet, and checks
// the vcl::EInvalidOperation that comes back. A slot ending in _data fills a table of rows, and
// the slot it is named after runs once per row: it writes the text as UnitX.json, has it read and
// compares the message with the row's. The expected line numbers follow from the layout that
// definition() gives, so a change to its header or to the order of the controls shifts them. The
// slots share one folder, in which each written definition replaces the one before.
class DamagedInput : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name. It calls a _data slot before the slot of the same name
    // and never as a test of its own, so the two must be renamed together.
    void intactDefinitionLoads();
    void damagedDefinition_data();
    void damagedDefinition();
    void missingDefinition();
    void wrongValue_data();
    void wrongValue();
    void damagedQuestionList_data();
    void damagedQuestionList();
    void sheetListOfWrongType_data();
    void sheetListOfWrongType();
    void sheetMeter_data();
    void sheetMeter();

private:
    // An empty result means that the file could not be written. Callers check for it before
    // reading, so that a failed write is not mistaken for a refused definition.
    QString writeUnit(const QByteArray &text) { return m_unit.write(text); }

    // The folder lasts as long as the test object and is deleted with it. Every write truncates
    // the same UnitX.json, so a short text leaves no tail of a longer one.
    damaged::UnitFile m_unit;
};

// The definition that the damaged ones are made from.
void DamagedInput::intactDefinitionLoads()
{
    const QString path = writeUnit(definition({kLabel, kButton}));
    QVERIFY(!path.isEmpty());
    // Declared before the form, whose handler holds a reference to it, so that it outlives the
    // form.
    bool clicked = false;
    vcl::TForm form(path, {{"Button1Click", [&](TObject *) { clicked = true; }}});
    // The click sets the flag only if the OnClick text in the definition was matched with the
    // table's entry of that name.
    form.Find<vcl::TButton>(QStringLiteral("Button1"))->click();
    QVERIFY(clicked);
    QCOMPARE(form.Find<vcl::TLabel>(QStringLiteral("Label1"))->Caption(), QStringLiteral("Question"));
}

// A row holds the text, the names to put into the handler table, the expected line and a part of
// the message. Where the text is not valid JSON that part is empty: any message contains the empty
// string, so only the file and the line are checked.
void DamagedInput::damagedDefinition_data()
{
    // The values streamed into a row must match these columns in number, order and type; a plain
    // literal fills a QString column.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("handlers");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");
    const QStringList usual = {"Button1Click"};
    const QByteArray whole = definition({kLabel, kButton});

    QTest::newRow("empty file") << QByteArray() << usual << 1 << "";
    QTest::newRow("cut inside a control") << whole.left(whole.indexOf("\"Top\": 40")) << usual << 6 << "";
    QTest::newRow("cut after the controls") << whole.left(whole.lastIndexOf(']') + 1) << usual << 7 << "";
    QTest::newRow("missing comma") << QByteArray(whole).replace("},\n", "}\n") << usual << 6 << "";
    // Lines count from the bytes, whatever letters precede the damage.
    QTest::newRow("missing comma after Polish letters")
        << QByteArray(whole).replace("\"Damaged\"", QString(200, QChar(u'ż')).prepend('"').append('"').toUtf8()).replace("},\n", "}\n")
        << usual << 6 << "";
    // Forty brackets opened and forty closed are well-formed JSON, so it is the depth that has to
    // be refused here, not the syntax.
    QTest::newRow("nested too deeply") << definition(
                                              {QString(kLabel).replace("\"Question\"", QString(40, '[') + QString(40, ']')), kButton})
                                       << usual << 5 << "nested too deeply";
    QTest::newRow("not an object") << QByteArray("[\n  1, 2\n]\n") << usual << 1 << "not a window definition";
    // An error in the window's own properties carries the window's Name in the parentheses that
    // otherwise hold a control's.
    QTest::newRow("unknown window property") << QByteArray(whole).replace("\"Unit\": \"UnitX\"", "\"Unit\": \"UnitX\", \"Colour\": 5")
                                             << usual << 2 << "unknown property \"Colour\" (FormX)";
    QTest::newRow("unknown kind") << definition({kLabel, kButton, R"(    {"Name": "Edit1", "Kind": "TEdit", "Left": 8, "Top": 80})"})
                                  << usual << 7 << "unknown control kind \"TEdit\" (Edit1)";
    QTest::newRow("unknown control property") << definition({QString(kLabel).replace("\"Top\"", "\"Color\": 1, \"Top\""), kButton}) << usual
                                              << 5 << "unknown property \"Color\" (Label1)";
    // This font lacks a Height as well, yet the unknown key is the error expected. The label's
    // only closing brace is replaced, which puts the font in as its last property.
    QTest::newRow("unknown font property") << definition({kButton,
                                                          QString(kLabel).replace("}", ", \"Font\": {\"Name\": \"Arial\", \"Size\": 8}}")})
                                           << usual << 6 << "unknown property \"Size\" (Label1)";
    // The text is the intact one; only the handler table is empty. The error belongs to the
    // control that names the handler.
    QTest::newRow("unknown handler") << definition({kLabel, kButton}) << QStringList{} << 6 << "unknown handler Button1Click (Button1)";
    QTest::newRow("handler bound to nothing") << definition({kLabel, kButton}) << QStringList{"Button1Click", "Button2Click"} << 1
                                              << "handler Button2Click is bound to no control";
    QTest::newRow("control without a name") << definition({kButton, R"(    {"Kind": "TLabel", "Left": 8, "Top": 80})"}) << usual << 6
                                            << "a control without a Name";
    QTest::newRow("second control of a name") << definition({kButton, kLabel, QString(kLabel).replace("\"Top\": 8", "\"Top\": 80")})
                                              << usual << 7 << "a second control named Label1";
    QTest::newRow("sized label") << definition({kButton, QString(kLabel).replace("}", ", \"Width\": 40}")}) << usual << 6
                                 << "a label sizes itself";
    // Only the Width is taken out, but the message names both sizes.
    QTest::newRow("button without a size") << definition({kLabel, QString(kButton).replace("\"Width\": 75, ", "")}) << usual << 6
                                           << "Width and Height are required (Button1)";
    QTest::newRow("tab order taken twice")
        << definition(
               {kButton, R"(    {"Name": "Memo1", "Kind": "TMemo", "Left": 8, "Top": 80, "Width": 90, "Height": 40, "TabOrder": 0})"})
        << usual << 6 << "TabOrder 0 is taken twice (Memo1)";
    QTest::newRow("focusable without tab order")
        << definition({kLabel, QString(kButton).replace("\"TabOrder\": 0, ", "")}) << usual << 6 << "needs a TabOrder (Button1)";
    QTest::newRow("unknown border style") << QByteArray(whole).replace("\"Width\": 308", "\"BorderStyle\": \"Thick\", \"Width\": 308")
                                          << usual << 2 << "unknown BorderStyle Thick";
    QTest::newRow("unknown alignment")
        << definition({kButton, R"(    {"Name": "Image1", "Kind": "TImage", "Align": "Top", "Picture": "emblem.jpg"})"}) << usual << 6
        << "unknown Align Top (Image1)";
    QTest::newRow("unknown bevel")
        << definition(
               {kButton, R"(    {"Name": "Panel1", "Kind": "TPanel", "Left": 0, "Top": 0, "Width": 9, "Height": 9, "BevelOuter": "Deep"})"})
        << usual << 6 << "unknown bevel (Panel1)";
    // The text is libjpeg's own message, which has to arrive with the line and the control added.
    // The picture must exist under this name, or the error would be that it cannot be opened.
    QTest::newRow("picture damaged in its header")
        << definition(
               {kButton,
                R"(    {"Name": "Image1", "Kind": "TImage", "Left": 0, "Top": 90, "AutoSize": true, "Picture": "damaged-header.jpg"})"})
        << usual << 6 << "Premature end of JPEG file (Image1)";
    QTest::newRow("unknown control inside a panel")
        << definition(
               {kButton,
                R"(    {"Name": "Panel1", "Kind": "TPanel", "Left": 0, "Top": 0, "Width": 9, "Height": 9, "Controls": [{"Name": "X1", "Kind": "TX"}]})"})
        << usual << 6 << "unknown control kind \"TX\" (X1)";
}

void DamagedInput::damagedDefinition()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, handlers);
    QFETCH(int, line);
    QFETCH(QString, error);

    const QString path = writeUnit(text);
    QVERIFY(!path.isEmpty());
    vcl::TForm::HandlerTable table;
    // Only the names matter: the form should be refused before anything can be clicked, so the
    // handlers do nothing.
    for (const QString &name : handlers)
        table[name] = [](TObject *) {};

    try {
        vcl::TForm form(path, table);
        // Reached only when the constructor returns. QFAIL records the failure and leaves the
        // slot.
        QFAIL("the definition was accepted");
    } catch (const vcl::EInvalidOperation &caught) {
        const QString message = QString::fromUtf8(caught.what());
        QVERIFY2(message.startsWith(QStringLiteral("UnitX.json:%1: ").arg(line)), caught.what());
        QVERIFY2(message.contains(error), caught.what());
    }
}

void DamagedInput::missingDefinition()
{
    try {
        // The path lies in the shared folder, but no slot writes a file of this name, so opening
        // it has to fail.
        vcl::TForm form(m_unit.unwritten(QStringLiteral("Unit99.json")), {});
        QFAIL("a missing definition was accepted");
    } catch (const vcl::EInvalidOperation &caught) {
        // The message gives the file's name without its folder, so it can be compared whole
        // although the temporary folder differs from run to run.
        QCOMPARE(QString::fromUtf8(caught.what()), QStringLiteral("Unit99.json:1: cannot open the window definition"));
    }
}

// Unlike the rows of damagedDefinition_data, these hold the complete message, with file, line and
// name, so any change of wording shows up here.
void DamagedInput::wrongValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    const QByteArray whole = definition({kLabel, kButton});
    // The intact definition with one change: to the window (lines 2 and 3),
    // the label (line 5), the button (line 6), or a third control (line 7).
    const auto window = [&](const char *from, const char *to) { return QByteArray(whole).replace(from, to); };
    // The change is made in the one control before the definition is put together. In the whole
    // text, "Left": 8 would match the button too, since replace changes every occurrence.
    const auto label = [](const char *from, const char *to) { return definition({QString(kLabel).replace(from, to), kButton}); };
    const auto button = [](const char *from, const char *to) { return definition({kLabel, QString(kButton).replace(from, to)}); };
    const auto third = [](const QString &control) { return definition({kLabel, kButton, control}); };
    // Puts a font, given as JSON, between the label's Top and its Caption. The bytes passed on as
    // a pointer are a temporary, which lasts until label has returned.
    const auto labelFont = [&](const char *font) {
        return label("\"Top\": 8", QStringLiteral("\"Top\": 8, \"Font\": %1").arg(font).toUtf8());
    };
    // Left open on purpose: each row adds the last property and the closing brace. TabOrder is 1
    // because Button1 already has 0.
    const char *const memo = R"(    {"Name": "Memo1", "Kind": "TMemo", "Left": 8, "Top": 80, "Width": 90, "Height": 40, "TabOrder": 1, )";

    // A value of another type than its key declares.
    QTest::newRow("text for an integer") << label("\"Left\": 8", "\"Left\": \"8\"")
                                         << "UnitX.json:5: Left must be an integer, not \"8\" (Label1)";
    QTest::newRow("fraction for an integer") << button("\"Top\": 40", "\"Top\": 40.5")
                                             << "UnitX.json:6: Top must be an integer, not 40.5 (Button1)";
    // The largest 32-bit int is 2147483647, so 3000000000 is a whole number that still does not
    // fit.
    QTest::newRow("integer past an int") << button("\"TabOrder\": 0", "\"TabOrder\": 3000000000")
                                         << "UnitX.json:6: TabOrder must be an integer, not 3000000000 (Button1)";
    QTest::newRow("text for a window's integer")
        << window("\"Width\": 308", "\"Width\": \"308\"") << "UnitX.json:3: Width must be an integer, not \"308\" (FormX)";
    QTest::newRow("number for a text") << label("\"Question\"", "7") << "UnitX.json:5: Caption must be a text, not 7 (Label1)";
    QTest::newRow("text for a flag") << third(QString(memo) + R"("ReadOnly": "true"})")
                                     << "UnitX.json:7: ReadOnly must be true or false, not \"true\" (Memo1)";
    // A flag takes only true or false; 0 does not pass for false.
    QTest::newRow("number for a window's flag")
        << window("\"Width\": 308", "\"AutoScroll\": 0, \"Width\": 308") << "UnitX.json:3: AutoScroll must be true or false, not 0 (FormX)";
    // One wrong element refuses the whole list, which the message quotes as compact JSON, without
    // the space after the comma.
    QTest::newRow("a number among texts") << third(QString(memo) + R"("Lines": ["one", 2]})")
                                          << "UnitX.json:7: Lines must be a list of texts, not [\"one\",2] (Memo1)";
    QTest::newRow("text for a font") << labelFont("\"Arial\"")
                                     << "UnitX.json:5: Font must be a font, {\"Name\": ..., \"Height\": ...}, not \"Arial\" (Label1)";
    QTest::newRow("text for a font's height") << labelFont(R"({"Name": "Arial", "Height": "11"})")
                                              << "UnitX.json:5: Font Height must be an integer, not \"11\" (Label1)";
    QTest::newRow("font without a height") << labelFont(R"({"Name": "Arial"})") << "UnitX.json:5: Font needs a Height (Label1)";
    QTest::newRow("font not built in")
        << labelFont(R"({"Name": "Comic Sans MS", "Height": 11})")
        << "UnitX.json:5: Font Name must be a built-in font (MS Sans Serif, Arial, Cracked Johnnie), not \"Comic Sans MS\" (Label1)";
    QTest::newRow("window's font not built in")
        << window("\"Width\": 308", R"("Font": {"Name": "Tahoma", "Height": 11}, "Width": 308)")
        << "UnitX.json:3: Font Name must be a built-in font (MS Sans Serif, Arial, Cracked Johnnie), not \"Tahoma\" (FormX)";
    // The message gives the key and the line but no control. Neither 8 nor 9 wins: the repetition
    // itself is refused.
    QTest::newRow("key written twice") << label("\"Top\": 8", "\"Top\": 8, \"Top\": 9") << "UnitX.json:5: \"Top\" is written twice";
    QTest::newRow("unknown Position") << window("\"Width\": 308", "\"Position\": \"Middle\", \"Width\": 308")
                                      << "UnitX.json:2: unknown Position Middle (FormX)";

    // The window's names, which follow its Name and its file's.
    QTest::newRow("Class other than T and the Name")
        << window("\"TFormX\"", "\"TForm1\"") << "UnitX.json:2: Class must be \"TFormX\", T and the window's Name (FormX)";
    // The file is always written as UnitX.json, so changing the Unit in the text is enough to make
    // the two disagree.
    QTest::newRow("Unit other than the file's name")
        << window("\"Unit\": \"UnitX\"", "\"Unit\": \"Unit1\"")
        << "UnitX.json:2: Unit must be \"UnitX\", the definition's file name without .json (FormX)";
    QTest::newRow("window without a Name") << window("\"Name\": \"FormX\", ", "") << "UnitX.json:1: a window without a Name";

    // What an entry names: a picture, a control, a handler.
    QTest::newRow("picture not built in")
        << third(R"(    {"Name": "Image1", "Kind": "TImage", "Left": 0, "Top": 90, "AutoSize": true, "Picture": "none.jpg"})")
        << "UnitX.json:7: cannot open picture :/assets/none.jpg (Image1)";
    QTest::newRow("number for a picture")
        << third(R"(    {"Name": "Image1", "Kind": "TImage", "Left": 0, "Top": 90, "AutoSize": true, "Picture": 3})")
        << "UnitX.json:7: Picture must be the file name of a picture, not 3 (Image1)";
    QTest::newRow("FocusControl naming no control") << label("\"Top\": 8", "\"Top\": 8, \"FocusControl\": \"Button9\"")
                                                    << "UnitX.json:5: FocusControl names no control of the window (Label1)";
    QTest::newRow("list for a FocusControl") << label("\"Top\": 8", "\"Top\": 8, \"FocusControl\": [\"Button1\"]")
                                             << "UnitX.json:5: FocusControl must be the name of a control, not [\"Button1\"] (Label1)";
    QTest::newRow("handler not in the window's code")
        << button("Button1Click", "Button2Click") << "UnitX.json:6: unknown handler Button2Click (Button1)";
    QTest::newRow("number for a handler") << button("\"Button1Click\"", "1")
                                          << "UnitX.json:6: OnClick must be the name of a handler, not 1 (Button1)";
}

// A value that its key does not take is refused where it is written,
// naming the key and what it takes, before the control is made.
void DamagedInput::wrongValue()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const QString path = writeUnit(text);
    QVERIFY(!path.isEmpty());
    try {
        // The table always holds the intact button's handler, so that a row fails for its own
        // change and not for a missing handler.
        vcl::TForm form(path, {{"Button1Click", [](TObject *) {}}});
        QFAIL("the definition was accepted");
    } catch (const vcl::EInvalidOperation &caught) {
        QCOMPARE(QString::fromUtf8(caught.what()), error);
    }
}

void DamagedInput::damagedQuestionList_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("error");  // empty: accepted
    // Kept on one line, so that every property of the question falls on the same line of the file.
    // It names controls that the test puts into the definition.
    const QString usual =
        R"({"Question": "1a", "AskedBy": "Label1", "Right": "Button1", "Wrong": "Button2", "Worth": "Question", "WrongTiming": "HideFirst"})";
    QTest::newRow("intact") << usual << "";
    QTest::newRow("unknown button") << QString(usual).replace("\"Button1\"", "\"Button9\"")
                                    << "Right names no control of the window (question 1a)";
    // Label1 exists, so the name is found; it is the kind of the control that is refused.
    QTest::newRow("a label for a button") << QString(usual).replace("\"Button2\"", "\"Label1\"")
                                          << "Wrong names Label1, which is not a control of the kind it needs (question 1a)";
    // The comma in the searched text picks the value of Worth. The key "Question" is followed by a
    // colon and stays as it is.
    QTest::newRow("unknown worth") << QString(usual).replace("\"Question\",", "\"Bonus\",") << "unknown Worth (question 1a)";
    QTest::newRow("a worth that is no text") << QString(usual).replace("\"Question\",", "5,")
                                             << "Worth must be a text, not 5 (question 1a)";
    QTest::newRow("unknown timing") << QString(usual).replace("HideFirst", "Later") << "unknown WrongTiming (question 1a)";
    QTest::newRow("unknown property") << QString(usual).replace("}", ", \"Points\": 5}") << "unknown property \"Points\" (question 1a)";
    // An empty name is refused like a missing one, and the message has no question to put in
    // parentheses.
    QTest::newRow("without a name") << QString(usual).replace("\"1a\"", "\"\"") << "a question without a name";
}

// A sheet's question list is read as strictly as its controls, each
// question on its own line, here line 10.
void DamagedInput::damagedQuestionList()
{
    QFETCH(QString, question);
    QFETCH(QString, error);
    // The second button is there for the question's Wrong to name.
    QByteArray text = definition({kLabel, kButton, kButton2});
    text.chop(3);  // the line ends around the closing brace, and the brace
    const QString path = writeUnit(text + ",\n  \"Questions\": [\n    " + question.toUtf8() + "\n  ]\n}\n");
    QVERIFY(!path.isEmpty());
    try {
        const sheet::SheetDefinition read = sheet::readSheet(path);
        QVERIFY2(error.isEmpty(), "the question was accepted");
        // Checked before the element is read: a failed QCOMPARE leaves the slot, so an empty list
        // is never indexed.
        QCOMPARE(read.content.questions.size(), size_t(1));
        QCOMPARE(read.content.questions[0].right, std::string("Button1"));
    } catch (const vcl::EInvalidOperation &caught) {
        const QString message = QString::fromUtf8(caught.what());
        QVERIFY2(!error.isEmpty(), caught.what());
        QVERIFY2(message.startsWith(QStringLiteral("UnitX.json:10: ")), caught.what());
        QVERIFY2(message.contains(error), caught.what());
    }
}

// A row gives the key of a list, its single entry and the message without its position, which the
// test puts in front.
void DamagedInput::sheetListOfWrongType_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("error");
    QTest::newRow("a section's questions as one text") << "Sections"
                                                       << R"({"Heading": "Label1", "Questions": "1a"})"
                                                       << "Questions must be a list of texts, not \"1a\" (section Label1)";
    // The definition has no control named Image1, yet the error expected is the one about Points.
    // The 4.5 is what breaks the rule of whole steps.
    QTest::newRow("a point off the grid's steps")
        << "Figures"
        << R"({"Image": "Image1", "Points": [["A", 4.5, 6]]})"
        << "Points must be a list of points, each [a name, x, y] in whole steps, not [[\"A\",4.5,6]] (figure Image1)";
    QTest::newRow("a point without its name")
        << "Figures"
        << R"({"Image": "Image1", "Points": [[4, 6]]})"
        << "Points must be a list of points, each [a name, x, y] in whole steps, not [[4,6]] (figure Image1)";
    // A vertex has no name, so its two numbers are the whole entry and a third is refused.
    QTest::newRow("a vertex of three numbers")
        << "Figures"
        << R"({"Image": "Image1", "Vertices": [[0, -4, 1]]})"
        << "Vertices must be a list of vertices, each [x, y] in whole steps, not [[0,-4,1]] (figure Image1)";
}

// The sheet's own lists are read as strictly as its controls: a value of
// another type is refused at its line, here line 10, naming the type.
void DamagedInput::sheetListOfWrongType()
{
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(QString, error);
    QByteArray text = definition({kLabel, kButton, kButton2});
    // Cuts the text back to the bracket that closes Controls, so that another key can follow after
    // a comma. This relies on definition() ending in a line break, a brace and a line break.
    text.chop(3);
    const QString path = writeUnit(text + ",\n  \"" + list.toUtf8() + "\": [\n    " + entry.toUtf8() + "\n  ]\n}\n");
    QVERIFY(!path.isEmpty());
    try {
        // The result is dropped, because every row here expects an exception.
        sheet::readSheet(path);
        QFAIL("accepted");
    } catch (const vcl::EInvalidOperation &caught) {
        QCOMPARE(QString::fromUtf8(caught.what()), "UnitX.json:10: " + error);
    }
}

void DamagedInput::sheetMeter_data()
{
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QString>("meter");
    QTest::addColumn<QString>("error");  // empty: accepted
    QTest::newRow("none") << QStringList{kLabel, kButton} << ""
                          << "";
    QTest::newRow("one") << QStringList{kLabel, kGauge1, kButton} << "Gauge1"
                         << "";
    QTest::newRow("two") << QStringList{kLabel, kGauge1, kGauge2} << ""
                         << "UnitX.json:7: a second score meter (Gauge2)";
}

// A sheet's score meter is the one meter among its controls; a second one
// is refused at its line rather than one of them left without the score.
void DamagedInput::sheetMeter()
{
    QFETCH(QStringList, controls);
    QFETCH(QString, meter);
    QFETCH(QString, error);
    const QString path = writeUnit(definition(controls));
    QVERIFY(!path.isEmpty());
    try {
        const sheet::SheetDefinition read = sheet::readSheet(path);
        QVERIFY2(error.isEmpty(), "a second meter was accepted");
        // With no meter among the controls an empty name is expected; Qt compares a null and an
        // empty QString as equal.
        QCOMPARE(read.meter, meter);
    } catch (const vcl::EInvalidOperation &caught) {
        // An exception in a row that should be accepted fails here and shows its own message.
        QVERIFY2(!error.isEmpty(), caught.what());
        QCOMPARE(QString::fromUtf8(caught.what()), error);
    }
}

// Error boxes are the application object's.
int main(int argc, char **argv)
{
    // Made before the test object, since Qt needs an application object before any widget is
    // built, and destroyed after it.
    vcl::TApplication application(argc, argv);
    DamagedInput test;
    // The number of failed tests becomes the exit status, so zero means that all passed.
    return QTest::qExec(&test, argc, argv);
}
#include "test_damaged_input.moc"
