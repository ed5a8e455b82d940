// Every multi-line text box of a program shows all of its text: each line
// that has something to show is laid out inside the box, and a line breaks
// only when its own text is wider than the box, never because of the tab
// characters it holds.
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "RunningProgram.h"

using vcl::Application;

namespace {

struct TextBox {
    const char *window;
    const char *memo;
    int lines;  // of its text
};

#ifdef COORDINATES_QUIZ
const char *const program = "/usr/bin/coordinates-quiz";
const TextBox textBoxes[] = {
    {"Form7", "Memo1", 2},
    {"Form7", "Memo2", 4},
};
#else
const char *const program = "/usr/bin/fractions-quiz";
const TextBox textBoxes[] = {
    {"Form3", "Memo1", 27},
    {"Form4", "Memo1", 29},
    {"Form5", "Memo1", 27},
    {"Form6", "Memo1", 31},
    {"Form7", "Memo1", 6},
};
#endif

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
    void theTableHoldsEveryTextBox();
    void everyLineShowsWhole_data();
    void everyLineShowsWhole();
};

void TextBoxes::theTableHoldsEveryTextBox()
{
    RunningProgram running(program);
    QStringList found;
    for (vcl::TForm *form : Application->Forms())
        for (const vcl::TMemo *memo : form->findChildren<vcl::TMemo *>())
            found << form->Name() + ' ' + memo->objectName();
    QStringList listed;
    for (const TextBox &box : textBoxes)
        listed << QStringLiteral("%1 %2").arg(box.window, box.memo);
    found.sort();
    QCOMPARE(found, listed);
}

void TextBoxes::everyLineShowsWhole_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(textBoxes)); ++i)
        QTest::newRow(QByteArray(textBoxes[i].window) + ' ' + textBoxes[i].memo) << i;
}

void TextBoxes::everyLineShowsWhole()
{
    QFETCH(int, index);
    const TextBox &box = textBoxes[index];
    RunningProgram running(program);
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
                 qPrintable(where(box, block.blockNumber()) + QStringLiteral(" ends at %1 below the box's %2").arg(shown.bottom()).arg(visibleHeight)));
    }
    form->hide();
}

QTEST_APPLESS_MAIN(TextBoxes)
#include "test_text_boxes.moc"
