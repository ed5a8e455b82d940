// The picture kind of control.
#pragma once

#include <QPointer>
#include <QWidget>

#include "Label.h"
#include "vcl/ControlKinds.h"
#include "vcl/Pictures.h"

namespace vcl {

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
    // The label that captions it ("Rysunek 1"), as its definition says, for
    // a picture that the text beside it refers to by that caption.
    QPointer<TLabel> CaptionLabel;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int rowsShown(const QRect &painted) const;

    vcl::Picture m_picture;
    bool m_broken = false;  // told, and drawn no more
    bool m_stretch = false;
    bool m_autoSize = false;
};

// "TImage": Picture, Align (None or Client), Stretch, AutoSize, Hint,
// CaptionLabel. A caption label is for the pictures of a window whose text
// refers to them (see Memo.h), and only there.
ControlKind imageKind();

}  // namespace vcl
