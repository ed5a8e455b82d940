// The text box kind of control.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <vector>

#include "vcl/ControlKinds.h"
#include "vcl/Fonts.h"

namespace vcl {

class TForm;
class TImage;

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

    // A picture its text refers to, and the line (from 0) that names it.
    struct PictureReference {
        int line;
        QPointer<const TImage> picture;
    };
    // As building its window settles them: a screen reader hears what each
    // picture shows right after the line naming it.
    std::vector<PictureReference> ReferredPictures;

protected:
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Laying out the text and measuring the tab stops wait for the box's
    // first showing, as most windows of a run are never opened.
    bool m_shownBefore = false;
    std::optional<QString> m_unshownText;
};

// The text box a window's pictures go with: its only control to take the
// focus, where that is a text box (a rule's text); null for none. The text
// refers to each picture of the window besides its background by the line
// that reads as the caption of the picture's CaptionLabel, blanks and case
// aside ("RYSUNEK 1" for "Rysunek 1"): that one rule is resolved once, as
// the window is built, and a picture without a caption, or a caption no
// line of the text reads as, is a fault of the definition.
TMemo *textOfPictures(const TForm &window);

// "TMemo": Lines, ReadOnly, Font, TabOrder. Assistive technology is told of
// one the pupil cannot type into as a section, named and described in words
// (its text once, in its spoken form); of one they can, as an editable text.
// Either way the caret, the selection and the lines are those of the text
// the box shows.
ControlKind memoKind();

}  // namespace vcl
