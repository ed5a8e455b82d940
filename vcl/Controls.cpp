#include "Controls.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStylePainter>

#include <utility>

#include "CaptionFit.h"
#include "ClassicLook.h"
#include "Jpeg.h"

namespace vcl {

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TButton::runClick);
}

void TButton::runClick()
{
    if (ModalResult != mrNone)
        emit modalResultChosen(ModalResult);
    if (!OnClick)
        return;
    try {
        OnClick(this);
    } catch (const std::exception &error) {
        handleException(error);
    }
}

void TButton::setVisible(bool visible)
{
    if (!visible && window()->focusWidget() == this)
        clearFocus();
    QPushButton::setVisible(visible);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    // The arrow keys walk the tab order, not the screen.
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

// The focused button is drawn as the default button.
void TButton::focusInEvent(QFocusEvent *event)
{
    setDefault(true);
    QPushButton::focusInEvent(event);
}

void TButton::focusOutEvent(QFocusEvent *event)
{
    setDefault(Default);
    QPushButton::focusOutEvent(event);
}

// As the toolkit draws a push button, but with the caption in a font that
// fits it on the face.
void TButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.setFont(captionFont(option));
    painter.drawControl(QStyle::CE_PushButton, option);
}

// The face is what the focus rectangle encloses, less its dotted line. The
// caption stays centred and moves right as the button is pressed, so it
// fits when it leaves that shift free on both sides.
QFont TButton::captionFont(const QStyleOptionButton &option)
{
    const int shift = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    const int width = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this).width() - 2 - 2 * shift;
    if (m_fitted.caption != text() || m_fitted.font != font() || m_fitted.width != width)
        m_fitted = {text(), font(), width, captionFitFont(font(), text(), width)};
    return m_fitted.fitted;
}

TLabel::TLabel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    textChanged();
}

void TLabel::SetCaption(const QString &caption)
{
    m_caption = caption;
    textChanged();
}

void TLabel::SetFont(const TFont &font)
{
    m_font = font;
    setFont(toQFont(font));
    textChanged();
}

void TLabel::textChanged()
{
    m_measured = false;
    m_fitted.reset();
    // Polished once only: after that, measuring cannot wait for it.
    if (testAttribute(Qt::WA_WState_Polished))
        MeasureText();
    else
        resize(0, cellHeight(m_font));
    update();
}

bool TLabel::MeasureText()
{
    if (m_measured)
        return false;
    m_measured = true;
    resize(QFontMetrics(toQFont(m_font)).horizontalAdvance(m_caption), cellHeight(m_font));
    return true;
}

bool TLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        MeasureText();
    return QWidget::event(event);
}

void TLabel::resizeEvent(QResizeEvent *event)
{
    m_fitted.reset();
    QWidget::resizeEvent(event);
}

// The label keeps the width its font gives the caption and the classic
// line height; the caption is fitted inside them.
void TLabel::paintEvent(QPaintEvent *)
{
    if (!m_fitted) {
        const QFont fitted = captionFitFont(font(), m_caption, width());
        m_fitted = FittedCaption{fitted, captionFitShift(fitted, m_caption, height())};
    }
    QPainter painter(this);
    painter.fillRect(rect(), systemColor(SystemColor::ButtonFace));
    painter.setPen(systemColor(SystemColor::WindowText));
    painter.setFont(m_fitted->font);
    // Not clipped to the line's box, which a shifted line leaves: the
    // label's own bounds clip it as they always did.
    painter.drawText(rect().translated(0, m_fitted->shift), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     m_caption);
}

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const vcl::Picture &picture)
{
    m_picture = picture;
    m_broken = false;
    if (m_autoSize)
        resize(m_picture.size());
    update();
}

void TImage::SetStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void TImage::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
}

// The picture's rows down to the last one that the painted part shows: a
// tall picture is decoded as far as it has been on the screen.
int TImage::rowsShown(const QRect &painted) const
{
    const int bottom = painted.bottom() + 1;
    if (!m_stretch)
        return bottom;
    if (height() <= 0)
        return 0;
    // Drawn without smoothing, each row of the control shows the nearest row
    // of the picture: one more row covers the rounding. The height comes
    // from the decoding just started, which reads the header once for both.
    const int pictureHeight = m_picture.pixels(0).height();
    return int((qint64(bottom) * pictureHeight + height() - 1) / height()) + 1;
}

void TImage::paintEvent(QPaintEvent *event)
{
    if (m_broken || m_picture.isNull())
        return;
    const QImage *pixels = nullptr;
    try {
        pixels = &m_picture.pixels(rowsShown(event->rect()));
    } catch (const EJpegError &error) {
        m_broken = true;
        // A box cannot open inside a paint: it opens once this one is over.
        QMetaObject::invokeMethod(
            this, [error] { handleException(error); }, Qt::QueuedConnection);
        return;
    }
    QPainter painter(this);
    if (m_stretch)
        painter.drawImage(rect(), *pixels);
    else
        painter.drawImage(0, 0, *pixels);
}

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

TBevel::TBevel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawEdge(painter, rect(), Edge::Lowered);
}

TPanel::TPanel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::SetBevels(Bevel outer, Bevel inner)
{
    m_outer = outer;
    m_inner = inner;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), systemColor(SystemColor::ButtonFace));
    QRect edge = rect();
    for (Bevel bevel : {m_outer, m_inner}) {
        if (bevel == Bevel::None)
            continue;
        drawEdge(painter, edge, bevel == Bevel::Raised ? Edge::Raised : Edge::Lowered);
        edge.adjust(1, 1, -1, -1);
    }
}

}  // namespace vcl
