// The label kind of control.
#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

#include "vcl/ControlKinds.h"
#include "vcl/Fonts.h"

namespace vcl {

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

// Sizes every label under `parent` that waits for its width to its text;
// whether any did, so that what they stand in is laid out again.
bool measureWaitingLabels(const QWidget &parent);

// The label that stands for `control`, if one does.
const TLabel *labelFor(const QWidget *control);

// "TLabel": Caption, Font, FocusControl; it takes no Width or Height.
ControlKind labelKind();

}  // namespace vcl
