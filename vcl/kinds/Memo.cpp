#include "Memo.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QJsonArray>
#include <QTextCursor>

#include <algorithm>
#include <utility>

#include "Image.h"
#include "Label.h"
#include "vcl/Accessible.h"
#include "vcl/Form.h"

namespace vcl {

// A tab stop every eight average characters, the average taken as the
// classic dialogs take it: over the widths of the 52 letters, rounded. The
// font's own average is no use here, as a bitmap face reports it in font
// units rather than pixels.
static int classicTabStop(const QFont &font)
{
    const int letters = QFontMetrics(font).horizontalAdvance(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    const int averageWidth = (letters / 26 + 1) / 2;
    return 8 * averageWidth;
}

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    SetFont(TFont{});
}

QStringList TMemo::Lines() const
{
    return m_unshownText.value_or(toPlainText()).split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList &lines)
{
    if (m_shownBefore) {
        setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    clear();
    m_unshownText = lines.join(QLatin1Char('\n'));
}

void TMemo::showEvent(QShowEvent *event)
{
    if (!m_shownBefore) {
        m_shownBefore = true;
        setTabStopDistance(classicTabStop(font()));
        if (m_unshownText)
            setPlainText(*std::exchange(m_unshownText, std::nullopt));
    }
    QPlainTextEdit::showEvent(event);
}

void TMemo::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    // Read-only text still takes the caret, which the keys move.
    if (readOnly)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetFont(const TFont &font)
{
    setFont(toQFont(font));
    if (m_shownBefore)
        setTabStopDistance(classicTabStop(QWidget::font()));
}

void TMemo::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

namespace {

// A screen reader says the line at the caret of a text box as it stands,
// symbols and all, before what the box is described by, so the first line
// of a text told in words would be heard twice; a section it names by its
// name and describes by its description alone, while the caret's moves,
// the selection and a braille display read the text as the box shows it.
// A box the pupil may type into is told of as the text it holds.
class TextBox : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit TextBox(TMemo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    QAccessible::Role role() const override { return memo()->isReadOnly() ? QAccessible::Section : QAccessible::EditableText; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !memo()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Its view and scroll bars are the box itself.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = memo()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        if (inDisabledWindow(memo()))
            state.disabled = true;
        return state;
    }

    void selection(int index, int *start, int *end) const override
    {
        const QTextCursor cursor = memo()->textCursor();
        const bool any = index == 0 && cursor.hasSelection();
        *start = any ? cursor.selectionStart() : 0;
        *end = any ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        memo()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(bounded(start));
        cursor.setPosition(bounded(end), QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }

    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(bounded(position));
        memo()->setTextCursor(cursor);
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }

    // On the screen, as the bridge gives places.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(memo()->document());
        cursor.setPosition(bounded(offset));
        QRect place = memo()->cursorRect(cursor);
        const QString character = shown().mid(offset, 1);
        place.setWidth(character.isEmpty() ? 1 : QFontMetrics(memo()->font()).horizontalAdvance(character));
        return place.translated(memo()->viewport()->mapToGlobal(QPoint()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inside = memo()->viewport()->mapFromGlobal(point);
        return memo()->viewport()->rect().contains(inside) ? memo()->cursorForPosition(inside).position() : -1;
    }

    // The box itself never scrolls: its window brings the focused box into
    // view.
    void scrollToSubstring(int, int) override {}

    // One run of text, in the box's one font.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(bounded(start));
        cursor.setPosition(bounded(end), QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }

private:
    TMemo *memo() const { return static_cast<TMemo *>(widget()); }
    QString shown() const { return memo()->toPlainText(); }
    int bounded(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

// The text of a box read paragraph by paragraph, each a sentence of its
// own; a line naming a picture ("RYSUNEK 1") is followed right there by
// what the picture shows.
QString spokenParagraphs(const QStringList &lines, const std::vector<TMemo::PictureReference> &pictures)
{
    QStringList paragraphs, paragraph;
    const auto close = [&] {
        if (!paragraph.isEmpty())
            paragraphs << spokenText(paragraph.join(QLatin1Char('\n'))).replace(QLatin1Char('\n'), QLatin1Char(' '));
        paragraph.clear();
    };
    for (int line = 0; line < int(lines.size()); ++line) {
        const auto named =
            std::find_if(pictures.begin(), pictures.end(), [line](const TMemo::PictureReference &picture) { return picture.line == line; });
        if (named != pictures.end()) {
            close();
            paragraphs << joinSentences({spokenText(lines[line]), named->picture ? named->picture->Hint : QString()});
        } else if (lines[line].trimmed().isEmpty()) {
            close();
        } else {
            paragraph << lines[line];
        }
    }
    close();
    return joinSentences(paragraphs);
}

// The pictures of a window besides its background.
std::vector<const TImage *> picturesOf(const TForm &window)
{
    std::vector<const TImage *> pictures;
    for (const TImage *image : window.Content()->findChildren<TImage *>())
        if (!window.ClientAligned(image))
            pictures.push_back(image);
    return pictures;
}

// Settles, once its window is whole, the line of the box's text that names
// each picture of the window, where the box is the text they go with (see
// textOfPictures in Memo.h).
void referToPictures(const ControlBuild &build, TMemo &memo)
{
    build.whenWhole([&memo](const BuiltWindow &built) {
        if (textOfPictures(built.window()) != &memo)
            return;
        const QStringList lines = memo.Lines();
        for (const TImage *image : picturesOf(built.window())) {
            if (!image->CaptionLabel)
                built.fail(image, QStringLiteral("a picture beside %1 needs the CaptionLabel a line of it names").arg(memo.objectName()));
            const QString caption = image->CaptionLabel->Caption().simplified();
            const auto taken = [&memo](int line) {
                return std::any_of(memo.ReferredPictures.begin(), memo.ReferredPictures.end(),
                                   [line](const TMemo::PictureReference &picture) { return picture.line == line; });
            };
            int line = 0;
            while (line < int(lines.size()) && (taken(line) || lines[line].simplified().compare(caption, Qt::CaseInsensitive) != 0))
                ++line;
            if (caption.isEmpty() || line == int(lines.size()))
                built.fail(image, QStringLiteral("no line of %1 names its caption \"%2\"").arg(memo.objectName(), caption));
            memo.ReferredPictures.push_back({line, image});
        }
    });
}

// Gives a text box the spoken form of its text, followed by what it was
// described by before (the figure a task refers to), and the pictures it
// goes with in their places, when it is first shown; then goes.
class DescriptionOnShow : public QObject {
public:
    explicit DescriptionOnShow(TMemo *memo) : QObject(memo) { memo->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *memo = static_cast<TMemo *>(watched);
            memo->setAccessibleDescription(
                joinSentences({spokenParagraphs(memo->Lines(), memo->ReferredPictures), memo->accessibleDescription()}));
            memo->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// Gives a text box a name (its window's title) and, when it is first
// shown, the spoken form of its text, paragraph by paragraph, with the
// pictures it refers to after the lines naming them. Called as the box is
// made, its window's title already set.
void describeWhenShown(TMemo &memo)
{
    memo.setAccessibleName(spokenText(memo.window()->windowTitle()));
    // The text as it was given: what the pupil may type into an editable
    // box is read back from the box itself. Put into words when the box
    // is first shown, as most windows of a run never are.
    new DescriptionOnShow(&memo);
}

QWidget *makeMemo(const ControlBuild &build, QWidget *parent)
{
    const Properties &properties = build.properties();
    auto *memo = new TMemo(parent);
    // Sized before it gets its text, which is then laid out only once.
    build.place(memo, true);
    memo->SetFont(build.font());
    memo->SetLines(properties.texts(u"Lines"));
    memo->SetReadOnly(properties.flag(u"ReadOnly"));
    describeWhenShown(*memo);
    referToPictures(build, *memo);
    return memo;
}

}  // namespace

TMemo *textOfPictures(const TForm &window)
{
    const std::vector<QWidget *> &focusable = window.TabOrder();
    return focusable.size() == 1 ? qobject_cast<TMemo *>(focusable.front()) : nullptr;
}

ControlKind memoKind()
{
    return {"TMemo",
            {{"Lines", ValueType::Texts}, {"ReadOnly", ValueType::Flag}, {"Font", ValueType::Font}, {"TabOrder", ValueType::Integer}},
            &TMemo::staticMetaObject,
            makeMemo,
            describedBy<TextBox, TMemo>};
}

}  // namespace vcl
