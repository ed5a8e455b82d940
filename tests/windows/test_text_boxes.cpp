// Every multi-line text box of a program shows all of its text: each line
// that has something to show is laid out inside the box, and a line breaks
// only when its own text is wider than the box, never because of the tab
// characters it holds.
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <QDir>
#include <QFileInfo>

#include <vector>

#include "ProgramUnderTest.h"
#include "RunningProgram.h"

using vcl::Application;

namespace {

struct TextBox {
    QString window;
    QString memo;
    int lines;  // of its text
};

// Every text box the program's window definitions hold, by window and name.
const std::vector<TextBox> &textBoxes()
{
    static const std::vector<TextBox> boxes = [] {
        std::vector<TextBox> boxes;
        for (const QString &file :
             QDir(QStringLiteral(PROGRAM_FOLDER)).entryList({QStringLiteral("Unit*.json")}, QDir::Files, QDir::Name)) {
            const QJsonObject window = programundertest::definition(QFileInfo(file).completeBaseName());
            for (const QJsonValue &control : window["Controls"].toArray())
                if (control["Kind"].toString() == QLatin1String("TMemo"))
                    boxes.push_back({window["Name"].toString(), control["Name"].toString(), int(control["Lines"].toArray().size())});
        }
        return boxes;
    }();
    return boxes;
}

vcl::TForm *formNamed(const QString &name)
{
    for (vcl::TForm *form : Application->Forms())
        if (form->Name() == name)
            return form;
    return nullptr;
}

QString where(const TextBox &box, int line)
{
    return QStringLiteral("%1 %2 line %3").arg(box.window, box.memo).arg(line + 1);
}

}  // namespace

class TextBoxes : public QObject {
    Q_OBJECT
private slots:
    void theWindowsHoldTheBoxesTheirDefinitionsList();
    void everyLineShowsWhole_data();
    void everyLineShowsWhole();
};

void TextBoxes::theWindowsHoldTheBoxesTheirDefinitionsList()
{
    RunningProgram running(programundertest::executable());
    QStringList found;
    for (vcl::TForm *form : Application->Forms())
        for (const vcl::TMemo *memo : form->findChildren<vcl::TMemo *>())
            found << form->Name() + ' ' + memo->objectName();
    QStringList listed;
    for (const TextBox &box : textBoxes())
        listed << QStringLiteral("%1 %2").arg(box.window, box.memo);
    found.sort();
    listed.sort();
    QCOMPARE(found, listed);
}

void TextBoxes::everyLineShowsWhole_data()
{
    QTest::addColumn<int>("index");
    if (textBoxes().empty())
        QSKIP("the program has no text box");
    for (int i = 0; i < int(textBoxes().size()); ++i)
        QTest::newRow(qPrintable(textBoxes()[i].window + ' ' + textBoxes()[i].memo)) << i;
}

void TextBoxes::everyLineShowsWhole()
{
    QFETCH(int, index);
    const TextBox &box = textBoxes()[index];
    RunningProgram running(programundertest::executable());
    vcl::TForm *form = formNamed(box.window);
    auto *memo = form->Find<vcl::TMemo>(box.memo);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // A box taller than the window's view is reached by scrolling the window.
    const QRect inContent(memo->mapTo(form->Content(), QPoint(0, 0)), memo->size());
    QVERIFY(QRect(QPoint(0, 0), form->ContentExtent()).contains(inContent));

    const QTextDocument *text = memo->document();
    QCOMPARE(text->blockCount(), box.lines);
    const int visibleHeight = memo->viewport()->height();
    const int lineWidth = memo->viewport()->width() - 2 * int(text->documentMargin());
    const QFontMetrics metrics(memo->font());
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        QVERIFY(layout->lineCount() > 0);
        // Tabs only move what follows them, and blanks at the end of a line
        // hang past the edge; what takes room is the rest.
        QString ownText = block.text().remove(QLatin1Char('\t'));
        while (ownText.endsWith(QLatin1Char(' ')))
            ownText.chop(1);
        if (layout->lineCount() > 1)
            QVERIFY2(metrics.horizontalAdvance(ownText) > lineWidth,
                     qPrintable(where(box, block.blockNumber()) + " breaks though it fits"));
        // Form6 has more lines than its box holds; those below it are blank.
        if (ownText.isEmpty())
            continue;
        QTextCursor lastLine(block);
        lastLine.setPosition(block.position() + layout->lineAt(layout->lineCount() - 1).textStart());
        const QRect shown = memo->cursorRect(lastLine);
        QVERIFY2(shown.bottom() < visibleHeight,
                 qPrintable(where(box, block.blockNumber()) +
                            QStringLiteral(" ends at %1 below the box's %2").arg(shown.bottom()).arg(visibleHeight)));
    }
    form->hide();
}

QTEST_APPLESS_MAIN(TextBoxes)
#include "test_text_boxes.moc"
