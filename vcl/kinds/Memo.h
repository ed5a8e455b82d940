// The text box kind of control.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <optional>

#include "vcl/ControlKinds.h"
#include "vcl/Fonts.h"

namespace vcl {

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

// "TMemo": Lines, ReadOnly, Font, TabOrder. Assistive technology is told of
// one the pupil cannot type into as a section, named and described in words
// (its text once, in its spoken form); of one they can, as an editable text.
// Either way the caret, the selection and the lines are those of the text
// the box shows.
ControlKind memoKind();

}  // namespace vcl
