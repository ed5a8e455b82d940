// The push button kind of control.
#pragma once

#include <QPushButton>
#include <QStyleOptionButton>

#include "vcl/Classes.h"
#include "vcl/ControlKinds.h"

namespace vcl {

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

// Presses the first default button shown among the controls under
// `parent` (a window's, as Enter does wherever the focus is in it); whether
// there was one.
bool pressDefaultButton(const QWidget &parent);

// "TButton": Caption, Font, TabOrder, OnClick, ModalResult, Default.
ControlKind buttonKind();

}  // namespace vcl
