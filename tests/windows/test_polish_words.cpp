// Every word a screen reader is given in any window of the program is
// Polish: Debian's Polish dictionary (hunspell-pl) holds it, or it is a
// number in digits. A text written on screen without its Polish letters is
// read through the program's spelling tables, so a word missing there is
// named here with its window.
#include <QAccessible>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

#include "ProgramUnderTest.h"
#include "SheetDriver.h"
#include "vcl/Accessible.h"

using namespace sheetdriver;

namespace {

// Words no Polish dictionary holds that the windows may say, as the table
// of spoken forms lists them with why, and the program's product name.
std::set<QString> notInTheDictionary()
{
    std::set<QString> words{programundertest::expected()["product"].toString()};
    for (const QJsonValue &word :
         programundertest::readObject(QStringLiteral(SPOKEN_FORMS))["not in the dictionary"].toObject()["words"].toArray())
        words.insert(word.toString());
    return words;
}

// Each word said, with the windows that say it.
using Heard = std::map<QString, std::set<QString>>;

void hear(Heard &heard, const QString &window, const QString &text)
{
    static const QRegularExpression words(QStringLiteral("\\p{L}+"));
    for (const QRegularExpressionMatch &word : words.globalMatch(text))
        heard[word.captured()].insert(window);
}

// Names, descriptions and values of every node a screen reader reaches from
// `node`; a text box's value is its text as written, which it shows.
void hearTree(Heard &heard, const QString &window, QAccessibleInterface *node)
{
    hear(heard, window, node->text(QAccessible::Name));
    hear(heard, window, node->text(QAccessible::Description));
    if (node->role() != QAccessible::EditableText)
        hear(heard, window, node->text(QAccessible::Value));
    for (int i = 0; i < node->childCount(); ++i)
        hearTree(heard, window, node->child(i));
}

// The words Debian's Polish dictionary does not hold.
QStringList notPolish(const QStringList &words)
{
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"), {"-d", "pl_PL", "-i", "utf-8", "-l"});
    if (!hunspell.waitForStarted())
        qFatal("hunspell cannot be started: %s", qPrintable(hunspell.errorString()));
    hunspell.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(60000) || hunspell.exitCode() != 0)
        qFatal("hunspell failed: %s", hunspell.readAllStandardError().constData());
    return QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class PolishWords : public QObject {
    Q_OBJECT
private slots:
    void everyWordSaidIsPolish()
    {
        Heard heard;
        // Each window while shown, as a screen reader finds it; on the sheet
        // each answer button also as the focus comes to it, where it may say
        // all its section asks.
        const auto look = [&heard](vcl::TForm *form) {
            QVERIFY(QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }));
            hearTree(heard, form->Name(), QAccessible::queryAccessibleInterface(form));
            for (QWidget *control : form->TabOrder()) {
                control->setFocus();
                hearTree(heard, form->Name(), QAccessible::queryAccessibleInterface(control));
            }
        };
        m_program.showMainWindow();
        for (vcl::TForm *form : vcl::Application->Forms()) {
            if (form == vcl::Application->MainForm()) {
                look(form);
                continue;
            }
            soon([&look, form] {
                look(form);
                form->close();
            });
            form->ShowModal();
        }
        // The message boxes, with the score they say.
        for (const char *worth : {"Question", "SpecialTask"})
            for (std::string_view message : {scoringtable::worth(worth).rightMessage, scoringtable::worth(worth).wrongMessage})
                hear(heard, QStringLiteral("the message box"), vcl::spokenText(fromTable(message)) + ' ' + vcl::spokenReading(*gauge()));

        const std::set<QString> allowed = notInTheDictionary();
        QStringList words;
        for (const auto &[word, windows] : heard)
            if (!allowed.count(word) && !allowed.count(word.left(1) + word.mid(1).toLower()))
                words << word;
        QStringList faults;
        for (const QString &word : notPolish(words))
            faults << word + " (" + QStringList(heard[word].begin(), heard[word].end()).join(", ") + ")";
        QVERIFY2(faults.isEmpty(), qPrintable("not Polish: " + faults.join("; ")));
    }

private:
    RunningProgram m_program{programundertest::executable()};
};

QTEST_APPLESS_MAIN(PolishWords)
#include "test_polish_words.moc"
