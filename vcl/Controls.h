// The controls that window definitions are made of.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QWidget>

#include <functional>
#include <optional>

#include "Classes.h"
#include "Fonts.h"
#include "Pictures.h"

namespace vcl {

using TNotifyEvent = std::function<void(TObject *Sender)>;

// A push button. Clicking it (mouse, Space, or Enter while it has the focus)
// first hands its ModalResult to its window, then runs its click handler.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent);

    int ModalResult = mrNone;
    bool Default = false;  // pressed by Enter wherever the focus is in its window
    TNotifyEvent OnClick;

    // A hidden button gives up the focus rather than passing it on.
    void setVisible(bool visible) override;

signals:
    void modalResultChosen(int result);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void runClick();
    QFont captionFont(const QStyleOptionButton &option);

    // The font the caption was last fitted in, and what it was fitted to.
    struct FittedCaption {
        QString caption;
        QFont font;
        int width = -1;
        QFont fitted;
    } m_fitted;
};

// A one-line text painted opaque on the button face, sized to its text.
// Its height comes with its font; its width takes laying out the text, so
// on a hidden window it waits until the label is first polished (when its
// window is first shown or drawn) or measured on purpose.
class TLabel : public QWidget {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    void SetFont(const TFont &font);
    // The control it names, for a screen reader.
    QPointer<QWidget> FocusControl;

    // Sizes the label to its text now, if it was waiting; whether it was.
    bool MeasureText();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void textChanged();

    QString m_caption;
    TFont m_font;
    bool m_measured = false;
    // How the caption is drawn to lie whole inside the label, once known.
    struct FittedCaption {
        QFont font;
        int shift = 0;  // down, in pixels, from the centred line
    };
    std::optional<FittedCaption> m_fitted;
};

// A picture drawn at its own size at the top-left corner, or stretched over
// the control without keeping its proportions. It is decoded when first
// drawn; one that cannot be is told in the error box once, and the control
// stays empty.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);

    void SetPicture(const vcl::Picture &picture);
    const vcl::Picture &Picture() const { return m_picture; }
    void SetStretch(bool stretch);
    void SetAutoSize(bool autoSize);  // the control takes the picture's size

    // What the picture shows, in words, for a screen reader; never shown
    // as a tooltip.
    QString Hint;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int rowsShown(const QRect &painted) const;

    vcl::Picture m_picture;
    bool m_broken = false;  // told, and drawn no more
    bool m_stretch = false;
    bool m_autoSize = false;
};

// A multi-line text box with a sunken border; long lines wrap, it has no
// scroll bars of its own and Tab leaves it.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent);

    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    void SetReadOnly(bool readOnly);
    void SetFont(const TFont &font);

protected:
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Laying out the text and measuring the tab stops wait for the box's
    // first showing, as most windows of a run are never opened.
    bool m_shownBefore = false;
    std::optional<QString> m_unshownText;
};

// A bevelled frame: a lowered box that holds nothing itself.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A panel filled with the button face, with an outer and an inner bevel;
// it holds controls of its own and takes no focus.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);

    enum class Bevel { None, Lowered, Raised };
    void SetBevels(Bevel outer, Bevel inner);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
};

}  // namespace vcl
