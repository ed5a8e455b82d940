// What a screen reader is told of how a window's controls go together comes
// from the window's definition, never from where the controls stand: the
// bevel holding the score meter is the window's status bar, a rule's text
// refers to each picture by the caption its definition gives it, and a
// dialog box is one because its definition says so. Moving a control
// changes nothing that is told, and a definition that leaves one of these
// open, or declares one that cannot hold, is refused as the window is
// built, naming its file and line.
#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "vcl/Application.h"
#include "vcl/Controls.h"

namespace {

// A window definition: its settings on line 2, its controls one a line
// from line 4 on.
QString definition(const QString &window, const QStringList &controls)
{
    return "{\n  " + window + ",\n  \"Controls\": [\n    " + controls.join(",\n    ") + "\n  ]\n}\n";
}

const QString plainWindow = R"("Class": "TForm9", "Name": "Form9", "Unit": "Unit9", "Caption": "Zasady", "Width": 400, "Height": 300)";

// A rule's text and two pictures it refers to, each with its caption label
// at the given height: Memo1 on line 4, Label1, Image1, Label2, Image2 on
// lines 5 to 8.
QString rules(int firstCaptionTop, int secondCaptionTop)
{
    return definition(
        plainWindow,
        {R"({"Name": "Memo1", "Kind": "TMemo", "Left": 8, "Top": 8, "Width": 300, "Height": 200, "ReadOnly": true, "TabOrder": 0, )"
         R"("Lines": ["Zasada pierwsza.", "", "RYSUNEK 1", "", "Zasada druga.", "Rysunek 2\t\t", ""]})",
         QStringLiteral(R"({"Name": "Label1", "Kind": "TLabel", "Left": 8, "Top": %1, "Caption": "Rysunek 1"})").arg(firstCaptionTop),
         R"({"Name": "Image1", "Kind": "TImage", "Left": 100, "Top": 240, "Width": 40, "Height": 40, "Picture": "background.jpg", )"
         R"("CaptionLabel": "Label1", "Hint": "Wzór dodawania"})",
         QStringLiteral(R"({"Name": "Label2", "Kind": "TLabel", "Left": 8, "Top": %1, "Caption": "Rysunek 2"})").arg(secondCaptionTop),
         R"({"Name": "Image2", "Kind": "TImage", "Left": 100, "Top": 300, "Width": 40, "Height": 40, "Picture": "background.jpg", )"
         R"("CaptionLabel": "Label2", "Hint": "Przykład"})"});
}

// A score panel: Bevel1 (line 4), holding Gauge1 (line 6) or not, and the
// label standing for the meter.
QString scorePanel(int bevelLeft, int meterTop, bool holds)
{
    return definition(
        plainWindow,
        {QStringLiteral(R"({"Name": "Bevel1", "Kind": "TBevel", "Left": %1, "Top": 8, "Width": 200, "Height": 100%2})")
             .arg(bevelLeft)
             .arg(holds ? R"(, "Holds": "Gauge1")" : ""),
         R"({"Name": "Label1", "Kind": "TLabel", "Left": 20, "Top": 16, "Caption": "Wynik", "FocusControl": "Gauge1"})",
         QStringLiteral(R"({"Name": "Gauge1", "Kind": "TGauge", "Left": 16, "Top": %1, "Width": 180, "Height": 30})").arg(meterTop)});
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

class DeclaredRelations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No spoken form given: what is told is the text as shown.
        m_application = std::make_unique<vcl::TApplication>(m_argc, m_argv);
        vcl::Application->Initialize();
        QVERIFY(m_folder.isValid());
    }

    void aRuleReadsEachPictureAfterTheLineNamingItsCaption_data()
    {
        QTest::addColumn<int>("firstCaptionTop");
        QTest::addColumn<int>("secondCaptionTop");
        QTest::newRow("captions on their pictures' rows") << 250 << 310;
        QTest::newRow("captions moved below the pictures") << 400 << 460;
        QTest::newRow("each caption on the other picture's row") << 310 << 250;
    }

    void aRuleReadsEachPictureAfterTheLineNamingItsCaption()
    {
        QFETCH(int, firstCaptionTop);
        QFETCH(int, secondCaptionTop);
        const std::unique_ptr<vcl::TForm> form = build(rules(firstCaptionTop, secondCaptionTop));
        form->show();
        QCOMPARE(accessible(form->Find<vcl::TMemo>("Memo1"))->text(QAccessible::Description),
                 QString("Zasada pierwsza. RYSUNEK 1. Wzór dodawania. Zasada druga. Rysunek 2. Przykład."));
    }

    void aBevelHoldingTheMeterIsTheStatusBarWhereverItStands_data()
    {
        QTest::addColumn<int>("bevelLeft");
        QTest::addColumn<int>("meterTop");
        QTest::addColumn<bool>("holds");
        QTest::newRow("the meter framed") << 8 << 50 << true;
        QTest::newRow("the bevel moved off the meter") << 240 << 50 << true;
        QTest::newRow("the meter moved below the bevel") << 8 << 150 << true;
        QTest::newRow("the meter framed by a bevel that holds none") << 8 << 50 << false;
    }

    void aBevelHoldingTheMeterIsTheStatusBarWhereverItStands()
    {
        QFETCH(int, bevelLeft);
        QFETCH(int, meterTop);
        QFETCH(bool, holds);
        const std::unique_ptr<vcl::TForm> form = build(scorePanel(bevelLeft, meterTop, holds));
        QAccessibleInterface *bevel = accessible(form->Find<vcl::TBevel>("Bevel1"));
        QAccessibleInterface *meter = accessible(form->Find<vcl::TGauge>("Gauge1"));
        QAccessibleInterface *controls = accessible(form->Content());
        QCOMPARE(bevel->role(), holds ? QAccessible::StatusBar : QAccessible::Client);
        QCOMPARE(bevel->childCount(), holds ? 1 : 0);
        QCOMPARE(meter->parent()->object(), holds ? bevel->object() : form->Content());
        // The window lists the meter itself only where no bevel holds it.
        QCOMPARE(controls->indexOfChild(meter) >= 0, !holds);
        QCOMPARE(meter->text(QAccessible::Name), QString("Wynik"));
    }

    void aWindowIsADialogWhereItsDefinitionSays_data()
    {
        QTest::addColumn<QString>("borderStyle");
        QTest::addColumn<bool>("fixedByItsCode");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("a dialog box") << "Dialog" << false << QAccessible::Dialog << "O programie. Wersja 2.";
        QTest::newRow("a sizeable window") << "Sizeable" << false << QAccessible::Window << "O programie";
        QTest::newRow("a sizeable window its code gives a fixed size") << "Sizeable" << true << QAccessible::Window << "O programie";
    }

    void aWindowIsADialogWhereItsDefinitionSays()
    {
        QFETCH(QString, borderStyle);
        QFETCH(bool, fixedByItsCode);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        const std::unique_ptr<vcl::TForm> form =
            build(definition(QStringLiteral(R"("Class": "TForm9", "Name": "Form9", "Unit": "Unit9", "Caption": "O programie", "Width": 300, )"
                                            R"("Height": 200, "BorderStyle": "%1")")
                                 .arg(borderStyle),
                             {R"({"Name": "Label1", "Kind": "TLabel", "Left": 8, "Top": 8, "Caption": "Wersja 2"})"}));
        if (fixedByItsCode)
            form->setFixedSize(form->size());
        QCOMPARE(accessible(form.get())->role(), role);
        QCOMPARE(accessible(form.get())->text(QAccessible::Name), name);
    }

    void aRelationLeftOpenIsRefusedAtItsLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        const QString rule = rules(250, 310);
        QTest::newRow("a picture beside a rule without its caption")
            << QString(rule).replace(R"("CaptionLabel": "Label2", )", "")
            << "Unit9.json:8: a picture beside Memo1 needs the CaptionLabel a line of it names (Image2)";
        QTest::newRow("a caption no line of the rule names")
            << QString(rule).replace(R"("Caption": "Rysunek 2")", R"("Caption": "Rysunek 3")")
            << R"(Unit9.json:8: no line of Memo1 names its caption "Rysunek 3" (Image2))";
        QTest::newRow("two pictures with the caption of one line")
            << QString(rule).replace(R"("CaptionLabel": "Label2")", R"("CaptionLabel": "Label1")")
            << R"(Unit9.json:8: no line of Memo1 names its caption "Rysunek 1" (Image2))";
        QTest::newRow("a caption that is not a label") << QString(rule).replace(R"("CaptionLabel": "Label2")", R"("CaptionLabel": "Memo1")")
                                                       << "Unit9.json:8: CaptionLabel names no label of the window (Image2)";
        QTest::newRow("a caption where no text alone refers to the pictures")
            << QString(rule).replace(R"("TabOrder": 0, )", R"("TabOrder": 0}, {"Name": "Memo2", "Kind": "TMemo", "Left": 8, )"
                                                           R"("Top": 500, "Width": 90, "Height": 90, "TabOrder": 1, )")
            << "Unit9.json:6: CaptionLabel on a picture no text refers to (Image1)";
        QTest::newRow("a bevel holding a label") << scorePanel(8, 50, true).replace(R"("Holds": "Gauge1")", R"("Holds": "Label1")")
                                                 << "Unit9.json:4: Holds names no meter of the window (Bevel1)";
        QTest::newRow("a bevel holding no control") << scorePanel(8, 50, true).replace(R"("Holds": "Gauge1")", R"("Holds": "Gauge2")")
                                                    << "Unit9.json:4: Holds names no meter of the window (Bevel1)";
    }

    void aRelationLeftOpenIsRefusedAtItsLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QString refused;
        try {
            build(text);
        } catch (const vcl::EInvalidOperation &error) {
            refused = QString::fromUtf8(error.what());
        }
        QCOMPARE(refused, refusal);
    }

private:
    // The window `text` defines, built from a file of its own.
    std::unique_ptr<vcl::TForm> build(const QString &text) const
    {
        QFile file(m_folder.filePath(QStringLiteral("Unit9.json")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.close();
        return std::make_unique<vcl::TForm>(file.fileName(), vcl::TForm::HandlerTable{});
    }

    QByteArray m_arg0 = "test_declared_relations";
    int m_argc = 1;
    char *m_argv[2] = {m_arg0.data(), nullptr};
    std::unique_ptr<vcl::TApplication> m_application;
    QTemporaryDir m_folder;
};

QTEST_APPLESS_MAIN(DeclaredRelations)
#include "test_declared_relations.moc"
